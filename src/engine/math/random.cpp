/*
 * Steps one 64-bit state and scrambles it; floats, integers and points all draw on that stream, so
 * an extra draw shifts what follows.
 */
#include "engine/math/random.h"

namespace engine {

std::uint64_t Random::Next() {
  // SplitMix64.
  std::uint64_t bits = state_ += 0x9e3779b97f4a7c15ULL;
  bits = (bits ^ bits >> 30U) * 0xbf58476d1ce4e5b9ULL;
  bits = (bits ^ bits >> 27U) * 0x94d049bb133111ebULL;
  return bits ^ bits >> 31U;
}

// Keeps 24 bits, which a float holds exactly, so rounding never yields 1.
float Random::Value() { return static_cast<float>(Next() >> 40U) * 0x1p-24F; }

int Random::Range(int min, int max) {
  if (max <= min) return min;
  const auto count = static_cast<std::uint64_t>(std::int64_t{max} - min);
  return static_cast<int>(min + static_cast<std::int64_t>(Next() % count));
}

float Random::Range(float min, float max) { return min + (max - min) * Value(); }

Vec3 Random::InsideUnitSphere() {
  while (true) {
    // Braces evaluate left to right, which fixes the order of the draws.
    const Vec3 point{Range(-1.0F, 1.0F), Range(-1.0F, 1.0F), Range(-1.0F, 1.0F)};
    if (glm::dot(point, point) <= 1) return point;
  }
}

}  // namespace engine
