/*
 * Runs a boss's fight, by hand or with a gun. Fight picks the style, and Skils sets bit and starts
 * the motion for the skill at skilCount. Strike, JumpAttake and Shoot do the work of a skill, and
 * FinishHit clears bit. Subclasses supply the layers, the volley and the rule for holding ground.
 */
#include "enemies/bosses/boss_base.h"

#include <algorithm>

#include "base/boxes/boss_box.h"
#include "base/pickups/pick_ups.h"
#include "core/helpers/showing.h"
#include "core/level/game_scene.h"
#include "core/level/layers.h"
#include "enemies/kinds/enemy_projectiles.h"
#include "enemies/kinds/hunter.h"
#include "engine/animation/animator.h"
#include "engine/animation/particles.h"
#include "engine/navigation/agent.h"
#include "engine/physics/collider.h"
#include "engine/physics/physics.h"
#include "player/character_state.h"
#include "player/player_base.h"
#include "player/targeting.h"
#include "screens/battle/start_wave_button.h"
#include "screens/hud/menu_ui.h"

namespace game {
namespace {

using engine::Object;
using engine::Vec3;

constexpr float kBossBlowSlack = 2;

}  // namespace

void BossBase::Run() {
  StopFire();
  Hunter::Run();
}

void BossBase::Fight() {
  if (!HasLiveTarget()) return FindTarget();
  if (weapon) return FightWithGun();
  FightByHand();
}

void BossBase::FightByHand() {
  // A skill that has begun is played out even if the target steps away; the chase starts only once
  // bit is cleared.
  if (TargetDistance() >= AttakeDistance) {
    if (!bit) StateBot = CharacterState::Run;
    return;
  }
  if (!bit) {
    Skils();
    Agent->Stop();
  }
  // He keeps turning to the target during a skill, though no new one starts until bit is clear.
  TurnLevelToward(Owner(), Target->Position());
}

void BossBase::FightWithGun() {
  const float distance = TargetDistance();
  const Vec3 aim = Target->Position();
  // The eye must be aimed before TruePlayer, which casts its ray along the eye's forward
  // direction.
  weapon->GunEay->LookAt(aim);
  if (distance < AttakeDistance || bit) weapon->Owner().LookAt(aim);

  const bool in_sight = TruePlayer();
  if (distance < AttakeDistance && in_sight) {
    Agent->Stop();
    Skils();
    TurnLevelToward(Owner(), aim);
  } else if (!HoldsGround(bit || distance <= AttakeDistance, in_sight)) {
    // The subclass decides whether he gets here: Boss holds only when engaged and in sight,
    // BossManyParts when either is true.
    StopFire();
    StateBot = CharacterState::Run;
  }
}

bool BossBase::TruePlayer() const {
  const Object& eye = *weapon->GunEay;
  // Only the nearest hit within AttakeDistance matters, so anything else on SightLayers in front
  // of the hero blocks the view. It needs a weapon, which Fight checks before choosing the gun.
  const auto hit = engine::Physics::CastRay({eye.Position(), eye.Forward()}, AttakeDistance, SightLayers());
  return hit && engine::LayerMask{layers::kPlayer, layers::kPlayerBody}.Contains(hit->collider->Owner().GetLayer());
}

void BossBase::Skils() {
  bit = true;
  const int last = static_cast<int>(series.size()) - 1;
  // Landings can push the count past the end: with three skills, 4 becomes 2, the last valid
  // index.
  skilCount = std::min(skilCount, last);
  switch (series.at(skilCount)) {
    case BossSkill::OneHand:
      SetMotion(kOneHand);
      break;
    case BossSkill::Jump:
      SetMotion(kJump);
      break;
    case BossSkill::Shoot:
    case BossSkill::Fire:
      SetMotion(kShot);
      break;
    case BossSkill::MassUpShoot:
      if (HasVolley()) SetMotion(kVolley);
      break;
    case BossSkill::Null:
      break;
  }
  if (skilCount == last) skilCount = 0;
}

void BossBase::Strike() {
  // A miss returns before the count moves.
  if (!Reaches(kBossBlowSlack)) return;
  ++skilCount;
  Target->SetDamag(Damag);
}

void BossBase::JumpAttake() {
  for (const engine::Collider* collider : engine::Physics::OverlapSphere(Position(), kJumpRadius, JumpLayers())) {
    if (auto* victim = collider->Sibling<PlayerBase>()) victim->SetDamag(jumpDamag);
  }
  // The series moves on even if the landing hurt nobody, unlike Strike.
  ++skilCount;
}

void BossBase::Shoot() {
  SetShown(fire, true);
  SetPlaying(fire, true);
  weapon->Shoot();
}

void BossBase::StopFire() const { SetPlaying(fire, false); }

void BossBase::Collapse(Object* killer) {
  StopFire();
  // A body of at most one part has nothing to fall apart, so it plays the fallen motion instead.
  if (Parts.size() <= 1) return SetMotion(kFallen);
  // An animator left running would keep posing the parts against the ragdoll's physics.
  Animator->SetEnabled(false);
  Ragdoll(killer);
}

int BossBase::PartIndex() const { return static_cast<int>(TrainPart.Peek().Type); }

// The index counts from zero and FinishBoss is given one more, so index 0 is passed as 1.
void BossBase::FinishFight() const { RunningLevel()->FinishBoss(PartIndex() + 1); }

void BossBase::DropQuestPart() {
  game::BossBox& box = BossBox.Spawn(Position());
  box.TrainPart = TrainPart;
  box.PickUpWeapon = pickUpWeapon;
}

void BossBase::PlayerWakeUp() {
  Hunter::PlayerWakeUp();
  Menu().StartWaveButton->Offer();
  // Comes last, after the button that lets the fight be started again has been offered.
  Owner().Destroy();
}

}  // namespace game
