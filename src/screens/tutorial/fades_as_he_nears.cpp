/*
 * Sets the arrow's opacity from the hero's distance on the ground: with limits 5 and 8, a distance
 * of 6.5 gives 0.5.
 */
#include "screens/tutorial/fades_as_he_nears.h"

#include <algorithm>

#include "engine/ui/ui_rect.h"
#include "player/hero/player.h"

namespace game {

void FadesAsHeNears::EachLateFrame() {
  const Player* hero = Hero().Get();
  if (!hero) return;
  const float away = engine::Length(engine::Flat(hero->Position() - place_->Position()));
  Sibling<engine::UiRect>()->opacity = std::clamp((away - gone) / (whole - gone), 0.0F, 1.0F);
}

}  // namespace game
