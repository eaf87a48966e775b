/*
 * An enemy that runs to a building and blows itself up there. FindBuilding picks the goal, and
 * RunToBuilding walks to it and, once near, deals the enemy its own remaining health as damage.
 * Without a reachable building it falls back on Hunter's targets. Collapse does the blast: it
 * throws the body parts, then hurts the chosen building and any living player bodies in range. The
 * pointer on the screen is removed on death, on disabling and when the hero dies.
 */
#include "enemies/kinds/enemy_building_destroyer.h"

#include <optional>
#include <vector>

#include "base/buildings/building.h"
#include "base/buildings/fermer_house.h"
#include "base/doors/destroy_door.h"
#include "base/power/transformator.h"
#include "core/audio/sound_collection.h"
#include "core/audio/sound_manager.h"
#include "core/helpers/showing.h"
#include "core/level/game_scene.h"
#include "core/level/layers.h"
#include "enemies/kinds/hunter.h"
#include "enemies/traps/trap_type.h"
#include "engine/animation/animator.h"
#include "engine/navigation/agent.h"
#include "engine/physics/body.h"
#include "engine/physics/collider.h"
#include "engine/physics/joint.h"
#include "engine/physics/physics.h"
#include "engine/platform/device.h"
#include "player/character_state.h"
#include "player/hero/player_body.h"
#include "player/player_base.h"
#include "player/targeting.h"
#include "screens/battle/pointers_ui.h"
#include "screens/hud/menu_ui.h"

namespace game {
namespace {

using engine::Object;
using engine::Ref;
using engine::Vec3;

constexpr float kBuildingRange = 10000;

/// It goes off this near to its goal, and wrecks no building that is farther away.
constexpr float kBlastReach = 5;
constexpr int kBarrierDamage = 5;
constexpr int kTrapSlowdown = 2;
constexpr float kBlastForce = 2000;

}  // namespace

void EnemyBuildingDestroyer::FollowHeroEvents(PlayerBody& body) { body.Dead.Add<Hunter>(this, &Hunter::PlayerDead); }

void EnemyBuildingDestroyer::WhenDisabled() {
  RemovePointer();
  Hunter::WhenDisabled();
}

void EnemyBuildingDestroyer::PlayerDead() {
  RemovePointer();
  Hunter::PlayerDead();
}

void EnemyBuildingDestroyer::RemovePointer() {
  // Several paths lead here, so it can run more than once for the same enemy, and also when no
  // menu exists.
  if (MenuUI::Instance) Menu().PointersUI->RemoveTarget(*this);
}

void EnemyBuildingDestroyer::States() {
  if (StateBot == CharacterState::RunToBuilding) {
    RunToBuilding();
  } else if (StateBot == CharacterState::RunToFermer) {
    RunToFermer();
  } else {
    Hunter::States();
  }
}

void EnemyBuildingDestroyer::FindBuilding() {
  const GameScene& level = *RunningLevel();
  std::vector<Ref<Building>> candidates(level.Transformators.begin(), level.Transformators.end());
  candidates.insert(candidates.end(), level.FermerHouses.begin(), level.FermerHouses.end());
  candidates.insert(candidates.end(), level.BaseHouses.begin(), level.BaseHouses.end());
  // Buildings that are unbuilt or already destroyed are passed over.
  building = NearestOf(candidates, Position(), kBuildingRange,
                       [](const Building& one) { return one.IsBuild && !one.IsDestroy; });
  // Only the nearest candidate is tested for a path. If it cannot be reached, the farther ones are
  // not tried and the enemy looks for a target instead.
  if (building && Agent->CanReach(building->Position())) return;
  building = nullptr;
  FindTarget();
}

void EnemyBuildingDestroyer::FindTarget() {
  Hunter::FindTarget();
  // Going after the hero uses the ordinary Run state; for another target the state stays as Hunter
  // left it.
  if (Target == player) StateBot = CharacterState::Run;
}

void EnemyBuildingDestroyer::RunToBuilding() {
  if (!building) FindBuilding();
  // A building can fall while the enemy is on its way; from then on the goal is Target, if there
  // is one.
  const bool standing = building && !building->IsDestroy;
  if (Agent->IsLive() && (standing || Target)) {
    const Vec3 goal = standing ? building->AddResoursPoint->Position() : Target->Position();
    Agent->SetDestination(goal);
    if (engine::Distance(Position(), goal) < kBlastReach) {
      // Damage equal to its whole remaining health, with itself as the killer, sends it through
      // the usual damage path instead of a separate explosion call.
      SetDamag(static_cast<float>(CurHp), &Owner(), nullptr);
      return;
    }
  }
  if (!standing && !Target) FindTarget();
  ShowGait();
}

void EnemyBuildingDestroyer::BreakDoor() {
  // The door takes this fixed amount rather than Damag, and the enemy is spent in the act.
  DestroyDoor->SetDamag(kBarrierDamage);
  Dead(&Owner());
}

void EnemyBuildingDestroyer::Kick() {
  Strike();
  // The target is chosen afresh after every blow.
  FindTarget();
}

std::optional<float> EnemyBuildingDestroyer::SpeedIn(TrapType type) const {
  // An empty result means this enemy has no special speed for the trap. For the two named here, a
  // BaseSpeed of 5 gives 3.
  if (type != TrapType::ElectricGround && type != TrapType::Shreder) return std::nullopt;
  return static_cast<float>(BaseSpeed - kTrapSlowdown);
}

void EnemyBuildingDestroyer::Collapse(Object* /*killer*/) {
  PlaySound(SoundCollection::Explosion);
  GatedPulse(engine::HapticPulse::kHeavy);
  SetShown(enemyAura, false);
  SetShown(explosion, true);
  // dinamit is hidden only when there is an explosion to show in its place.
  if (explosion) SetShown(dinamit, false);
  BlowApart();
  HurtSurroundings();
  RemovePointer();
}

void EnemyBuildingDestroyer::BlowApart() const {
  // A running animator would hold the parts in their pose and work against the force below.
  if (Parts.size() > 1) Animator->SetEnabled(false);
  for (const auto& part : Parts) {
    Loosen(*part);
    // With the joint gone, each part flies on its own.
    if (auto* joint = part->Sibling<engine::Joint>()) joint->Remove();
    // The push points away from the first part and upward, and grows with distance. The first part
    // gets 2000 straight up; one a unit above it gets 4000.
    part->AddForce(kBlastForce * (part->Position() - Parts.front()->Position() + engine::kUp));
  }
}

void EnemyBuildingDestroyer::HurtSurroundings() const {
  // Only the chosen building can be damaged, and the distance is taken to its position, while
  // RunToBuilding measures to AddResoursPoint.
  if (building && engine::Distance(Position(), building->Position()) <= kBlastReach) building->SetDamag(Damag);
  for (const engine::Collider* collider :
       engine::Physics::OverlapSphere(Position(), explosionRadius, layers::kPlayerBody)) {
    // Colliders without a PlayerBase beside them are skipped, and so are players already dead.
    if (auto* victim = collider->Sibling<PlayerBase>(); victim && !victim->IsDead) victim->SetDamag(Damag);
  }
}

}  // namespace game
