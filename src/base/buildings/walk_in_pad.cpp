/*
 * Shuts and reopens a place's screens according to where the hero is. `Watch` hands over the
 * screens, `SetHeroOn` reports the zone, and `Follow` weighs both on each frame. Screens hidden
 * while he is off the mat but still in the zone wait in a list of their own; leaving the zone
 * forgets them all.
 */
#include "base/buildings/walk_in_pad.h"

#include <algorithm>
#include <cmath>

#include "core/forms/ui_form.h"
#include "core/game/game_c.h"
#include "player/hero/player.h"
#include "player/hero/stature.h"

namespace game {
namespace {

bool IsUp(const engine::Ref<UIForm>& screen) { return screen && screen->IsActive(); }

}  // namespace

WalkInPad& WalkInPad::Of(engine::Object& place) {
  auto* pad = place.Get<WalkInPad>();
  return pad ? *pad : place.Add<WalkInPad>();
}

void WalkInPad::SetMat(engine::Object& mat, engine::Vec2 size) {
  mat_ = mat;
  mat_size_ = size;
}

bool WalkInPad::OnMat(const Player& hero) const {
  if (!mat_) return hero_on_;
  // Half the mat plus half his width, so that touching the edge is enough: a mat 4 wide and a
  // half-width of 0.5 would reach 2.5 from the centre.
  const engine::Vec2 reach = mat_size_ / 2.0F + engine::Vec2(stature::kHalfWidth);
  for (const float along : {0.0F, 0.5F, 1.0F}) {
    // Points along his footprint, each as wide as he is, which reach as far as it does.
    const engine::Vec3 covered =
        hero.Position() - engine::Vec3(along * (stature::kDrawnDepth - stature::kHalfWidth), 0, 0);
    const engine::Vec3 off = mat_->ToLocal(covered);
    if (std::abs(off.x) <= reach.x && std::abs(off.z) <= reach.y) return true;
  }
  return false;
}

void WalkInPad::Watch(std::vector<engine::Ref<UIForm>> screens) {
  screens_ = std::move(screens);
  put_away_.clear();
  Follow();
}

void WalkInPad::SetHeroOn(bool on) {
  hero_on_ = on;
  if (!on) Shut();
}

void WalkInPad::EachFrame() { Follow(); }

void WalkInPad::Follow() {
  if (screens_.empty()) return;
  const Player* hero = Hero().Get();
  if (!hero) return;
  if (!hero_on_) {
    // He is outside the zone, so a screen is up without a walk-in; it stays until he moves.
    if (!hero->StandsStill()) Shut();
    return;
  }
  if (!OnMat(*hero)) {
    for (const engine::Ref<UIForm>& screen : screens_) {
      if (!IsUp(screen)) continue;
      screen->Hide();
      // Only screens that were up are remembered, so stepping back on reopens none that was
      // already closed.
      put_away_.push_back(screen);
    }
  } else if (InBattle()) {
    // Coming back during a battle drops the list, so the pad does not reopen them afterwards
    // either.
    put_away_.clear();
  } else if (!put_away_.empty()) {
    for (const engine::Ref<UIForm>& screen : put_away_) {
      if (screen) screen->Show();
    }
    put_away_.clear();
  }
}

void WalkInPad::Shut() {
  for (const engine::Ref<UIForm>& screen : screens_) {
    if (IsUp(screen)) screen->Hide();
  }
  screens_.clear();
  put_away_.clear();
}

}  // namespace game
