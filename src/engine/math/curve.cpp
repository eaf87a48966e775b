/*
 * Evaluates a cubic Hermite curve from the two keys around a time.
 */
#include "engine/math/curve.h"

#include <algorithm>

namespace engine {

float Curve::operator()(float time) const {
  // Finds the first key strictly later than time, so span is above zero even where keys coincide.
  const auto next = std::ranges::upper_bound(keys_, time, {}, &Key::time);
  if (next == keys_.begin()) return keys_.front().value;
  if (next == keys_.end()) return keys_.back().value;
  const Key& from = *(next - 1);
  const float span = next->time - from.time;
  const float t = (time - from.time) / span;
  const float rest = 1 - t;
  // With values 0 to 1 and level slopes, t = 0.25 gives 0.156; slopes of 1 add 0.094, back to the
  // straight line.
  return from.value + (next->value - from.value) * t * t * (3 - 2 * t) +
         span * t * rest * (from.slope * rest - next->slope * t);
}

}  // namespace engine
