/*
 * Computes easing curves as plain functions of a fraction, and lets EaseValue pick one by its enum
 * value. The two back curves and easeOutCubic reuse another curve, mirrored as 1 - f(1 - x).
 */
#include "core/routines/easings_helper.h"

#include <array>

#include "engine/math/math.h"

namespace game::EasingsHelper {
namespace {

constexpr float kElasticFrequency = 2 * engine::kPi / 3;
// It makes easeInBack dip to about -0.1 near x = 0.42 before it rises to 1.
constexpr float kOvershoot = 1.70158F;

}  // namespace

float easeInOutSine(float x) { return -(std::cos(engine::kPi * x) - 1) / 2; }
float easeInCubic(float x) { return x * x * x; }
float easeOutCubic(float x) { return 1 - easeInCubic(1 - x); }
float easeOutQuint(float x) { return 1 - std::pow(1 - x, 5.0F); }

float easeOutBounce(float x) {
  constexpr float kSteepness = 7.5625F;
  constexpr float kSpan = 2.75F;
  // A parabola with its lowest point at middle / 2.75. As 7.5625 is 2.75 squared, the first arc
  // reaches 1 exactly at x = 1 / 2.75, where the second takes over.
  const auto arc = [x](float middle, float floor) { return kSteepness * std::pow(x - middle / kSpan, 2.0F) + floor; };
  if (x < 1 / kSpan) return arc(0, 0);
  if (x < 2 / kSpan) return arc(1.5F, 0.75F);
  if (x < 2.5F / kSpan) return arc(2.25F, 0.9375F);
  return arc(2.625F, 0.984375F);
}

float easeOutElastic(float x) { return std::exp2(-10 * x) * std::sin((10 * x - 0.75F) * kElasticFrequency) + 1; }
float easeInElastic(float x) { return -std::exp2(10 * x - 10) * std::sin((10 * x - 10.75F) * kElasticFrequency); }
float easeOutBack(float x) { return 1 - easeInBack(1 - x); }
float easeInBack(float x) { return (kOvershoot + 1) * x * x * x - kOvershoot * x * x; }

float EaseValue(float x, EaseType ease) {
  static constexpr std::array kCurves{easeInOutSine,  easeInCubic,   easeOutCubic, easeOutQuint, easeOutBounce,
                                      easeOutElastic, easeInElastic, easeOutBack,  easeInBack};
  // The table has no entry for easeNone, so positions are one below the enum values and both
  // orders must match. easeNone gives -1 and returns x unchanged.
  const int index = static_cast<int>(ease) - 1;
  return index >= 0 && index < std::ssize(kCurves) ? kCurves[index](x) : x;
}

}  // namespace game::EasingsHelper
