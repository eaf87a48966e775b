/*
 * Takes a fallen melee recruit off the saved count, and forwards a model's hit events to its
 * fighter, if set.
 */
#include "player/squad/recruits.h"

#include "core/save/sls.h"
#include "player/squad/squad_member.h"

namespace game {

void PlayerGuyMelee::Dead() {
  SLS::Data().Game.MeleeCount.Add(-1);
  SquadMember::Dead();
}

void GuyBody::StartHit() const {
  if (player) player->StartHit();
}

void GuyBody::FinishHit() const {
  if (player) player->FinishHit();
}

}  // namespace game
