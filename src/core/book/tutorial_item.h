#pragma once

#include "core/forms/ui_form.h"

namespace engine {
class Animator;
class Image;
class Text;
class UiRect;
}  // namespace engine

namespace game {

/// A short animated hint. `Play` shows it and sets it moving, until it is hidden.
class TutorialItem : public UIForm {
 public:
  virtual void Play() { Show(); }

 protected:
  TutorialItem() = default;
};

class Tutorial_Simple : public TutorialItem {};

/// Holds its animator's flag "Play" while it plays.
class Tutorial_Animated : public TutorialItem {
 public:
  engine::Ref<engine::Animator> Animator;

  void Play() override;

 private:
  void HideInternal() override;
};

/// A hand that presses, swings from side to side and lets go.
class Tutorial_HoldToMove : public TutorialItem {
 public:
  engine::Ref<engine::UiRect> hand;
  float moveTime = 1;
  float pressTime = 0.25F;
  float interval = 0.5F;

  void Play() override;

 private:
  void PlayCycle();
};

/// A hand that fades away to one side, then to the other.
class Tutorial_Swipe : public TutorialItem {
 public:
  engine::Ref<engine::Image> hand;
  float moveTime = 1;

  void Play() override;

 private:
  void PlayCycle();
};

/// A hand that taps, and a circle that flashes under it.
class Tutorial_TapToPlay : public TutorialItem {
 public:
  engine::Ref<engine::UiRect> hand;
  engine::Ref<engine::Image> circle;
  float moveTime = 0.5F;
  float interval = 0.5F;

  void Play() override;

 private:
  void PlayCycle();
};

/// Types its label in, one character at a time.
class Tutorial_TypeText : public TutorialItem {
 public:
  enum class TimeType { TimeForEachChar, FullTime };

  engine::Ref<engine::Text> text;
  float time = 0.1F;
  TimeType timeType = TimeType::TimeForEachChar;

  void Play() override;
};

}  // namespace game
