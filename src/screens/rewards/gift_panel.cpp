/*
 * Fills the panel with a picture and a count, then runs one routine that zooms in, opens the box,
 * holds, closes it, zooms out and hides the form. The routine runs on the real clock because
 * EachFrame keeps the game clock at zero, where game-time steps would not advance.
 */
#include "screens/rewards/gift_panel.h"

#include "engine/animation/animator.h"
#include "engine/scene/clock.h"
#include "engine/ui/image.h"
#include "engine/ui/text.h"
#include "screens/hud/menu_ui.h"
#include "services/shop/game_purchase.h"

namespace game {

using engine::Clock;

namespace {

constexpr float kZoomRate = 6;
constexpr float kHoldSeconds = 2;

}  // namespace

void GiftPanel::Inform(int c, const engine::Sprite& s) {
  image->sprite = s;
  count->SetNumber(c);
  Show();
  // A gift that arrives during another restarts the presentation, so the older routine can't hide
  // the newer gift early.
  StopAllRoutines();
  StartRoutine(Present());
}

void GiftPanel::HideInternal() {
  UIForm::HideInternal();
  SetOpen(false);
}

void GiftPanel::EachFrame() { Clock::SetScale(0); }

// Under the shop, time stands until that is closed.
void GiftPanel::WhenDisabled() {
  if (!MenuUI::Instance->GamePurchase->IsActive()) Clock::SetScale(1);
}

void GiftPanel::SetOpen(bool open) {
  box->SetInt("state", open ? 1 : 0);
  gift->SetInt("state", open ? 1 : 0);
}

engine::Routine GiftPanel::Present() {
  // At a rate of 6 the zoom takes about a sixth of a second.
  for (float t = 0; t < 1; t += kZoomRate * Clock::RealDelta()) {
    Owner().SetLocalScale(t);
    co_await engine::NextFrame{};
  }
  Owner().SetLocalScale(1);
  SetOpen(true);
  co_await engine::RealSeconds{kHoldSeconds};
  SetOpen(false);
  for (float t = 1; t > 0; t -= kZoomRate * Clock::RealDelta()) {
    Owner().SetLocalScale(t);
    co_await engine::NextFrame{};
  }
  Hide();
}

}  // namespace game
