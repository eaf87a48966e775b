/*
 * Drives an enemy on legs as a state machine, one step a frame. `EachFrame` lets `States` run only
 * while the hero is up and the enemy is neither dazed nor dead, and by default only once the game
 * has started. `Run` chases `Target` and hands over to `Fight` within reach; touching a barrier
 * switches to `DestroyDoor` from whatever state it was in. The states steer and set the motion,
 * while damage is dealt by `Kick`, when the animation reports the blow.
 */
#include "enemies/kinds/hunter.h"

#include "base/doors/destroy_door.h"
#include "core/helpers/not_supported.h"
#include "core/helpers/showing.h"
#include "core/level/game_scene.h"
#include "engine/animation/particles.h"
#include "engine/navigation/agent.h"
#include "engine/physics/body.h"
#include "engine/physics/collider.h"
#include "engine/scene/clock.h"
#include "player/character_state.h"
#include "player/hero/player.h"
#include "player/hero/player_body.h"
#include "player/player_base.h"
#include "player/targeting.h"

namespace game {
namespace {

constexpr float kVanishSeconds = 3;
constexpr float kCatchDistance = 2;

}  // namespace

void Hunter::WhenStarted() {
  CurHp = StartHp;
  BaseSpeed = static_cast<int>(Agent->Speed());
  level_ = RunningLevel();
  player = Hero();
  if (habits_.starts_on_hero) Target = player;
  if (player) FollowHeroEvents(*player->Model);
  if (!habits_.ragdoll) return;
  for (const auto& part : Parts) {
    // In life the parts are triggers that follow the animation without pushing anything; `Loosen`
    // reverses both settings at death.
    part->Owner().Require<engine::Collider>().SetTrigger(true);
    part->SetKinematic(true);
  }
}

void Hunter::FollowHeroEvents(PlayerBody& body) {
  body.Dead.Add(this, &Hunter::PlayerDead);
  body.WakeUp.Add(this, &Hunter::PlayerWakeUp);
}

void Hunter::WhenDisabled() {
  if (!player || !player->Model) return;
  PlayerBody& body = *player->Model;
  body.Dead.Remove(this, &Hunter::PlayerDead);
  body.WakeUp.Remove(this, &Hunter::PlayerWakeUp);
  // `FollowHeroEvents` here does not add this one, but `MineMonster` does and relies on this
  // removal.
  body.RewardWakeUp.Remove(this, &Hunter::PlayerWakeUp);
}

void Hunter::PlayerDead() { SetPaused(true); }

void Hunter::PlayerWakeUp() { SetPaused(false); }

void Hunter::SetPaused(bool paused) {
  playerDead = paused;
  if (IsDestroy) return;
  // Two things can hold the agent still, the hero's fall and a daze; it may move again only when
  // both are over.
  Agent->SetEnabled(!paused && !IsDazed());
  SetMotion(kIdle);
}

void Hunter::Daze(float seconds) {
  if (IsDestroy) return;
  // Dazes overlap and do not add up: 3 s from time 10 and 1 s from time 11 still end at 13.
  dazedUntil_ = std::max(dazedUntil_, engine::Clock::Now() + seconds);
  Agent->SetEnabled(false);
  SetMotion(kIdle);
  SetShown(FrozenParticle, true);
}

bool Hunter::IsDazed() const { return engine::Clock::Now() < dazedUntil_; }

void Hunter::EachFrame() {
  // This must come before the return below, so that a daze can also end while the hero is down.
  // The agent then stays off until `PlayerWakeUp` turns it on.
  if (dazedUntil_ > 0 && !IsDazed() && !IsDestroy) {
    dazedUntil_ = 0;
    // The frost is shared with `Frozen`, so it stays visible while that routine still runs.
    SetShown(FrozenParticle, Fros.IsRunning());
    if (!playerDead) Agent->SetEnabled(true);
  }
  if (playerDead || IsDazed() || IsDestroy || !level_ || !player) return;
  if (level_->StartGame || !habits_.waits_for_game) States();
}

void Hunter::WhenEntered(engine::Collider& other) {
  auto* barrier = habits_.heeds_doors ? other.Sibling<game::DestroyDoor>() : nullptr;
  if (!barrier) return;
  DestroyDoor = barrier;
  StateBot = CharacterState::DestroyDoor;
}

void Hunter::States() {
  switch (StateBot) {
    case CharacterState::Run:
      return Run();
    case CharacterState::Fight:
      return Fight();
    case CharacterState::Die:
      return Vanish();
    case CharacterState::DestroyDoor:
      if (DestroyDoor && DestroyDoor->Blocks()) return BreakDoor();
      // Must be cleared, because `Kick` hits the barrier rather than the target as long as this is
      // set.
      DestroyDoor = nullptr;
      StateBot = CharacterState::Run;
      return;
    default:
      return;
  }
}

void Hunter::Run() {
  if (Agent->IsLive() && HasLiveTarget()) {
    Agent->SetDestination(Target->Position());
    if (TargetDistance() < AttakeDistance) {
      StateBot = CharacterState::Fight;
      return;
    }
    // It sticks with a squad member, but leaves the hero for a better victim.
    if (Target == player) FindTarget();
  } else {
    // Reached also when the agent is not live, so a victim is ready once it can walk.
    FindTarget();
  }
  ShowGait();
}

void Hunter::Fight() {
  if (!HasLiveTarget() || TargetDistance() >= AttakeDistance) {
    StateBot = CharacterState::Run;
    return;
  }
  SetMotion(kAttacking);
  TurnLevelToward(Owner(), Target->Position());
}

void Hunter::Vanish() {
  SetMotion(kDying);
  Agent->SetEnabled(false);
  Owner().Destroy(kVanishSeconds);
  Remove();
}

void Hunter::BreakDoor() {
  Agent->Stop();
  SetMotion(kAttacking);
  TurnLevelToward(Owner(), DestroyDoor->Position());
}

bool Hunter::RunToFermer() {
  // The catch distance is fixed and does not depend on `AttakeDistance`.
  bool caught = false;
  if (!HasLiveTarget()) {
    FindTarget();
  } else if (Agent->IsLive()) {
    Agent->SetDestination(Target->Position());
    caught = TargetDistance() < kCatchDistance;
    if (caught) StateBot = CharacterState::Fight;
  }
  ShowGait();
  return caught;
}

void Hunter::FindTarget() {
  Target = player;
  if (!player) return;
  PlayerBase* member =
      NearestOf(player->Pocs, Position(), habits_.squad_sight, [](const PlayerBase& one) { return !one.IsDead; });
  // A member 4 from the enemy and 6 from the hero is attacked; one 6 from the enemy and 4 from the
  // hero is passed over, and the hero stays the target.
  if (member && !StandsNearerToHero(*member)) Target = member;
}

bool Hunter::StandsNearerToHero(const PlayerBase& member) const {
  return engine::Distance(member.Position(), Position()) > engine::Distance(member.Position(), player->Position());
}

void Hunter::Kick() {
  if (DestroyDoor) return DestroyDoor->SetDamag(DoorDamage());
  Strike();
  // Each blow is followed by a new choice, so the enemy may change victims in the middle of a
  // fight.
  FindTarget();
}

void Hunter::Strike() {
  // The victim may have moved since the swing began: with `AttakeDistance` 2, a blow still lands
  // at 3.
  if (Reaches(kBlowSlack)) Target->SetDamag(Damag);
}

void Hunter::JumpAttake() { NotSupported("JumpAttake"); }

void Hunter::Shoot() { NotSupported("Shoot"); }

void Hunter::FinishHit() { NotSupported("FinishHit"); }

void Hunter::MasUpShoot() { NotSupported("MasUpShoot"); }

bool Hunter::HasLiveTarget() const { return Target && !Target->IsDead; }

float Hunter::TargetDistance() const { return engine::Distance(Position(), Target->Position()); }

bool Hunter::Reaches(float slack) const { return Target && TargetDistance() <= AttakeDistance + slack; }

// Taken from the real velocity, so an enemy that is blocked on its way stands idle instead of
// running on the spot.
void Hunter::ShowGait() { SetMotion(Agent->Velocity() == engine::kZero ? kIdle : kRunning); }

}  // namespace game
