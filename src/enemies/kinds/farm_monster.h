#pragma once

#include <optional>
#include <vector>

#include "enemies/traps/trap_type.h"
#include "engine/scene/component.h"
#include "engine/scene/template.h"
#include "player/character_state.h"

namespace engine {
class Agent;
class Animator;
class Body;
class Image;
class Particles;
}  // namespace engine

namespace game {

class DestroyDoor;
class Diamond;
class Lighter;
class Money;
class PlayerBase;
class TrainPart;
class Trap;

/// Any enemy, as those who hurt it see it. Its own object carries the collider on the layer "Enemy".
class FarmMonster : public engine::Component {
 public:
  /// How long a fallen one's remains tumble before they go still, a little before they are removed.
  static constexpr float kLyingSeconds = 1.65F;

  /// Values of the animator's "state". A boss's skills and a nest's ruin reuse them.
  enum Motion { kIdle, kRunning, kAttacking, kDying, kCollapsing };

  engine::Ref<engine::Image> Fill;  // Shows the health.
  engine::Ref<engine::Object> HpPanel;
  engine::Ref<engine::Agent> Agent;
  engine::Ref<engine::Animator> Animator;
  float AttakeDistance = 0;

  /// Hit boxes in life and a ragdoll in death, each with a collider and an `EnemyPart` on its object.
  std::vector<engine::Ref<engine::Body>> Parts;
  int Cost = 0;  // Of the coin that it drops.
  int DiamondCount = 0;
  engine::Ref<engine::Object> Electric;
  engine::Template<game::Money> Money;
  engine::Template<game::Diamond> Diamond;
  engine::Template<game::Lighter> Lighter;
  engine::Template<game::TrainPart> TrainPart;
  engine::Ref<engine::Particles> FrozenParticle;  // Each on a hidden object of its own.
  engine::Ref<engine::Particles> FireParticle;
  bool OnBattle = false;  // In the range of the hero or a tower.
  int LighterChanse = 0;  // Percent.
  int DiamondChanse = 0;
  engine::Ref<PlayerBase> Target;
  CharacterState StateBot = CharacterState::Run;
  int StartHp = 0;
  int CurHp = 0;
  int BaseSpeed = 0;
  int Damag = 0;
  bool IsDestroy = false;
  engine::Ref<game::Trap> Trap;  // That of the latest hit.
  engine::Ref<game::DestroyDoor> DestroyDoor;

  /// Takes the whole part of `damag`. True when it has no health left. `killer` and `trap` may be null.
  virtual bool SetDamag(float damag, engine::Object* killer, game::Trap* trap) = 0;
  virtual void Dead(engine::Object* /*killer*/) {}
  virtual void ExitTrap(const game::Trap& /*trap*/) {}
  virtual void DropMoney() {}

  /// One hit at once and one each second up to `time`. A second freeze or burn on top of the first is ignored.
  virtual void Frozen(float /*time*/, int /*damag*/, engine::Object* /*killer*/) {}
  virtual void Fire(float /*time*/, int /*damag*/, engine::Object* /*killer*/) {}

  // Animation events.

  virtual void Kick() {}
  virtual void JumpAttake() {}
  virtual void Shoot() {}
  virtual void FinishHit() {}
  virtual void MasUpShoot() {}

 protected:
  /// Notes the trap, lets it slow the enemy and takes the damage off.
  void TakeHit(float damag, game::Trap* trap);

  /// The speed that a hit by that kind of trap leaves; nothing if it does not slow.
  virtual std::optional<float> SpeedIn(TrapType type) const;

  /// For the kinds that a shredder slows no more than any other trap.
  std::optional<float> SpeedWithFlatSlowdown(TrapType type) const;

  float HealthFraction() const { return static_cast<float>(CurHp) / static_cast<float>(StartHp); }
  void SetMotion(int motion);

 private:
  int motion_ = -1;  // Spares a crowd the animator's look-up by name.
};

}  // namespace game
