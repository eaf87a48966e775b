/*
 * Moves the content within its window by pointer drags and lets it glide on afterwards. A drag
 * moves it at once and adds up in `pulled_`, which the next frame turns into the speed of the
 * throw.
 */
#include "engine/ui/scroll_view.h"

#include "engine/scene/clock.h"

namespace engine {
namespace {

constexpr float kFriction = 4;      // Per second.
constexpr float kSmoothing = 0.5F;  // The share of the latest frame in the speed of a throw.

}  // namespace

void ScrollView::WhenCreated() { Owner().Require<UiRect>().clips = true; }

void ScrollView::WhenDisabled() {
  held_ = false;
  speed_ = 0;
}

void ScrollView::EachFrame() {
  const float seconds = Clock::RealDelta();
  if (seconds <= 0) return;
  if (held_) {
    // 20 units pulled in 0.02 s is 1000 a second, so a speed of 0 becomes 500; a held but still
    // pointer halves it each frame.
    speed_ = Lerp(speed_, std::exchange(pulled_, 0) / seconds, kSmoothing);
  } else {
    ScrollBy(speed_ * seconds);
    speed_ *= std::exp(-kFriction * seconds);
  }
}

void ScrollView::ScrollToTop() {
  speed_ = 0;
  content->SetAnchoredPosition({content->AnchoredPosition().x, 0});
}

void ScrollView::WhenDragged(const PointerEvent& event) {
  const float distance = event.delta.y / Owner().World().scale.y;
  held_ = true;
  pulled_ += distance;
  ScrollBy(distance);
}

void ScrollView::ScrollBy(float distance) {
  // Content shorter than the window gives 0, which pins it to the top.
  const float hidden = std::max(0.0F, content->Size().y - Owner().Require<UiRect>().Size().y);
  const Vec2 position = content->AnchoredPosition();
  content->SetAnchoredPosition({position.x, std::clamp(position.y + distance, 0.0F, hidden)});
}

}  // namespace engine
