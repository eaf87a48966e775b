#include "base/buildings/walk_in_pad.h"

#include "core/forms/ui_form.h"
#include "core/game/game_c.h"
#include "player/hero/player.h"

namespace game {

WalkInPad& WalkInPad::Of(engine::Object& place) {
  auto* pad = place.Get<WalkInPad>();
  return pad ? *pad : place.Add<WalkInPad>();
}

void WalkInPad::Watch(std::vector<engine::Ref<UIForm>> screens) { screens_ = std::move(screens); }

void WalkInPad::SetHeroOn(bool on) {
  hero_on_ = on;
  if (!on) Shut();
}

void WalkInPad::EachFrame() {
  if (hero_on_ || screens_.empty()) return;
  const Player* hero = Hero().Get();
  if (hero && !hero->StandsStill()) Shut();
}

void WalkInPad::Shut() {
  for (const engine::Ref<UIForm>& screen : screens_) {
    if (screen && screen->IsActive()) screen->Hide();
  }
  screens_.clear();
}

}  // namespace game
