#pragma once

#include "enemies/kinds/farm_monster.h"
#include "player/targeting.h"

namespace engine {
class Body;
class Collider;
}  // namespace engine

namespace game {

class GameScene;
class Player;
class PlayerBase;
class PlayerBody;
class Trap;

/// An enemy on legs. By default it runs at the nearest squad member or the hero, strikes within reach, breaks the
/// barriers in its way, drops loot and falls as a ragdoll; each kind overrides the steps in which it differs.
class Hunter : public FarmMonster {
 public:
  bool SetDamag(float damag, engine::Object* killer, game::Trap* trap) override;
  void Dead(engine::Object* killer) override;
  void ExitTrap(const game::Trap& trap) override;
  void DropMoney() override;
  void Frozen(float time, int damag, engine::Object* killer) override;
  void Fire(float time, int damag, engine::Object* killer) override;
  void Kick() override;

  // These throw, except on a boss.
  void JumpAttake() override;
  void Shoot() override;
  void FinishHit() override;
  void MasUpShoot() override;

  /// One step of the state machine.
  virtual void States();
  virtual void FindTarget();

  /// It stands still while the hero is down.
  virtual void PlayerDead();
  virtual void PlayerWakeUp();

  /// It stands still, in frost, for so many seconds of game time.
  void Daze(float seconds);

 protected:
  /// How much farther than `AttakeDistance` a blow still lands.
  static constexpr float kBlowSlack = 1;

  /// The numbers in which the kinds differ.
  struct Habits {
    bool starts_on_hero = true;
    bool waits_for_game = true;  // Acts only while the level's `StartGame` is set.
    bool ragdoll = true;
    bool heeds_doors = true;
    bool counts_for_wave = false;
    float squad_sight = kSightRange;
  };

  Hunter() = default;
  explicit Hunter(const Habits& habits) : habits_(habits) {}

  void WhenStarted() override;
  void WhenDisabled() override;
  virtual void FollowHeroEvents(PlayerBody& body);

  // The states.

  virtual void Run();
  virtual void Fight();
  virtual void Vanish();
  virtual void BreakDoor();

  /// Runs at the farmer; true in the step in which it catches up.
  bool RunToFermer();

  // Hits and death.

  virtual int DoorDamage() const { return 1; }
  virtual void Strike();

  /// The hit that kills, before `Dead`.
  virtual void WhenSlain() { DropMoney(); }

  /// How the body falls, with its sound.
  virtual void Collapse(engine::Object* killer);
  void Ragdoll(const engine::Object* killer) const;
  static void MakeSolid(engine::Object& part);
  static void Loosen(engine::Body& part);
  /// His remains no longer tumble nor stand in anyone's way.
  void LayToRest() const;
  void DropCoin() const;

  bool HasLiveTarget() const;
  float TargetDistance() const;

  /// Whether the target is no more than `slack` beyond `AttakeDistance`.
  bool Reaches(float slack) const;
  bool StandsNearerToHero(const PlayerBase& member) const;
  void ShowGait();

  engine::Ref<Player> player;

 private:
  void EachFrame() override;
  void WhenEntered(engine::Collider& other) override;
  void SetPaused(bool paused);
  bool IsDazed() const;
  engine::Routine Afflict(float time, int damag, engine::Ref<engine::Object> killer, bool freezes);

  Habits habits_;
  engine::Ref<GameScene> level_;
  engine::RoutineHandle Fros;
  engine::RoutineHandle Fir;
  bool playerDead = false;
  double dazedUntil_ = 0;
};

}  // namespace game
