/*
 * Gives friendly characters their shared defaults: actions that only some kinds have report
 * themselves as unsupported until overridden, and two helpers restore a character to its post and
 * show its health.
 */
#include "player/player_base.h"

#include "core/helpers/not_supported.h"
#include "screens/hud/hp_bar.h"

namespace game {

void PlayerBase::WariorHp() { NotSupported("WariorHp"); }

void PlayerBase::FiendUpdute() { NotSupported("FiendUpdute"); }

void PlayerBase::WariorAspd() { NotSupported("WariorAspd"); }

void PlayerBase::Respawn() { NotSupported("Respawn"); }

void PlayerBase::StartHit() { NotSupported("StartHit"); }

void PlayerBase::FinishHit() { NotSupported("FinishHit"); }

void PlayerBase::ReturnToPost() const {
  Owner().SetPosition(BasePos->Position());
  SetActive(true);
}

void PlayerBase::ShowHealth(float health) const {
  // The bar takes a share of the maximum: 30 health out of 120 is passed as 0.25.
  if (HpPanel) HpPanel->SetDamag(health / Hp);
}

}  // namespace game
