#pragma once

/// Easing curves over a fraction from 0 to 1.
namespace game::EasingsHelper {

enum class EaseType {
  easeNone,
  easeInOutSine,
  easeInCubic,
  easeOutCubic,
  easeOutQuint,
  easeOutBounce,
  easeOutElastic,
  easeInElastic,
  easeOutBack,
  easeInBack,
};

float easeInOutSine(float x);
float easeInCubic(float x);
float easeOutCubic(float x);
float easeOutQuint(float x);
float easeOutBounce(float x);

/// The elastic curves miss their end points by 1/2048.
float easeOutElastic(float x);
float easeInElastic(float x);

float easeOutBack(float x);
float easeInBack(float x);

float EaseValue(float x, EaseType ease);

}  // namespace game::EasingsHelper
