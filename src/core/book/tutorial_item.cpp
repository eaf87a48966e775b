/*
 * Animates the tutorial hints: a hand that is held, swiped or tapped, an animator flag, and text
 * that types itself. `Play` shows the item first and then starts its routine on it. For the hands,
 * `RepeatRoutine` calls `PlayCycle` once per period, and that period has to cover the cycle's
 * tweens plus the pause after them.
 */
#include "core/book/tutorial_item.h"

#include "core/routines/routine_template.h"
#include "engine/animation/animator.h"
#include "engine/ui/image.h"
#include "engine/ui/text.h"
#include "engine/ui/ui_rect.h"

namespace game {
namespace {

namespace tween = RoutineTemplate;
using engine::Vec3;

constexpr float kMiddle = 0.5F;
constexpr float kHeldScale = 0.8F;
constexpr float kTappedScale = 0.9F;
constexpr float kFlashShare = 0.35F;  // Of the hand's way down.

tween::Settings Eased(bool there_and_back = false, float delay = 0) {
  return {.delay = delay, .pingPong = there_and_back, .curve = tween::EaseInOutCurve()};
}

/// Moving the pivot slides the picture by a share of its width.
void SetPivot(engine::UiRect& hand, float x) {
  // The whole placement is read and written back so that only the pivot changes.
  engine::Placement placement = hand.GetPlacement();
  placement.pivot = {x, kMiddle};
  hand.Place(placement);
}

// Splits at lead bytes: one of the form 10xxxxxx joins the character before it, so the two bytes
// C3 A9 stay together and are not typed in halves. A continuation byte at the very start opens an
// entry of its own, as there is none to join.
std::vector<std::string> Utf8Characters(const std::string& text) {
  std::vector<std::string> characters;
  for (const char byte : text) {
    const bool continues = (static_cast<unsigned char>(byte) & 0xc0U) == 0x80U;
    if (!continues || characters.empty()) characters.emplace_back();
    characters.back() += byte;
  }
  return characters;
}

}  // namespace

void Tutorial_Animated::Play() {
  Show();
  Animator->SetBool("Play", true);
}

void Tutorial_Animated::HideInternal() {
  Animator->SetBool("Play", false);
  TutorialItem::HideInternal();
}

void Tutorial_HoldToMove::Play() {
  Show();
  // With the defaults, 0.5 + 2 * 1 + 2 * 0.25 = 3 seconds: 0.25 to press, 2 to swing, 0.25 to let
  // go and 0.5 of rest.
  tween::RepeatRoutine(*this, interval + 2 * moveTime + 2 * pressTime, [this](int) { PlayCycle(); });
}

void Tutorial_HoldToMove::PlayCycle() {
  const auto swing = [this](float time, float from, float to) {
    return RoutineItem(*this,
                       tween::Base::Lerp(
                           time, from, to, [this](float x) { SetPivot(*hand, x); }, {}, Eased()),
                       false);
  };
  const auto rescale = [this](float scale) { hand->Owner().SetLocalScale(scale); };
  // The pivot goes 0.5, 0, 1, 0.5. The outer legs cover half the range in half the time, which
  // keeps the average speed the same on all three.
  tween::Chain(*this, true, tween::Base::ScaleTo(hand->Owner(), Vec3(kHeldScale), pressTime))
      ->Then(swing(moveTime / 2, kMiddle, 0))
      ->Then(swing(moveTime, 0, 1))
      ->Then(swing(moveTime / 2, 1, kMiddle))
      ->Then(RoutineItem(*this, tween::Base::Lerp(pressTime, kHeldScale, 1.0F, rescale), false));
}

void Tutorial_Swipe::Play() {
  Show();
  tween::RepeatRoutine(*this, moveTime, [this](int) { PlayCycle(); });
}

void Tutorial_Swipe::PlayCycle() {
  // Each stroke begins again at the middle with full alpha, so the faded hand reappears there for
  // the second one.
  const auto stroke = [this](float to) {
    const auto step = [this, to](float progress) {
      SetPivot(hand->Owner().Require<engine::UiRect>(), engine::Lerp(kMiddle, to, progress));
      hand->color.a = 1 - progress;
    };
    return tween::Base::Lerp(moveTime / 2, step, {}, Eased());
  };
  tween::Chain(*this, true, stroke(0))->Then(RoutineItem(*this, stroke(1), false));
}

void Tutorial_TapToPlay::Play() {
  Show();
  circle->color = engine::kClear;
  tween::RepeatRoutine(*this, 2 * moveTime + interval, [this](int) { PlayCycle(); });
}

void Tutorial_TapToPlay::PlayCycle() {
  tween::ScaleTo(*this, hand->Owner(), Vec3(kTappedScale), moveTime, tween::Axis::ALL, {}, Eased(true));
  // The delay makes the flash peak as the hand is at its smallest. With the defaults it waits 0.65
  // * 0.5 = 0.325 seconds and rises for 0.175, which together are the 0.5 of the way down.
  tween::ChangeAlpha(*this, kFlashShare * moveTime, *circle, 1, {}, Eased(true, (1 - kFlashShare) * moveTime));
}

void Tutorial_TypeText::Play() {
  Show();
  const std::vector<std::string> characters = Utf8Characters(text->text);
  text->text.clear();
  const int count = static_cast<int>(characters.size());
  // `FullTime` spreads `time` over the text: 2 seconds for 40 characters give 0.05 each. The `max`
  // keeps an empty label from dividing by zero.
  const float step = timeType == TimeType::FullTime ? time / static_cast<float>(std::max(count, 1)) : time;
  tween::RepeatRoutine(*this, count, step, [this, characters](int i) { text->text += characters[i]; });
}

}  // namespace game
