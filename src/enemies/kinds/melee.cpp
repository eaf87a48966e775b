/*
 * Falls as a plain ragdoll if it has several parts; otherwise it plays the dying animation too.
 */
#include "enemies/kinds/melee.h"

#include "core/audio/sound_collection.h"
#include "core/audio/sound_manager.h"
#include "enemies/kinds/hunter.h"

namespace game {

using engine::Object;

void Melee::Collapse(Object* killer) {
  if (Parts.size() > 1) return Hunter::Collapse(killer);
  // The animator must stay on for this, unlike in `Hunter::Collapse`.
  SetMotion(kDying);
  Ragdoll(killer);
  PlaySound(SoundCollection::Zombie_Death);
}

}  // namespace game
