#pragma once

#include "core/save/records.h"
#include "player/player_base.h"

namespace engine {
class Agent;
}

namespace game {

class Chair;
class EatingPlace;
class FarmMonster;
class Player;

/// A fighter of the hero's squad. Guards its post, fights what the hero's sensor sees and, once beaten, walks to a
/// chair and eats until it is whole. A recruit's template starts in `Run`.
class SquadMember : public PlayerBase {
 public:
  /// Values of the animator's "state".
  enum Motion { kStanding, kRunning, kSwordAttack, kDying, kGunAttack, kSitting };

  engine::Ref<engine::Agent> Agent;
  float AttakeDistance = 0;
  engine::Ref<engine::Object> shadow;
  engine::Ref<engine::Object> burger;  // Shown while it sits with nothing to eat.
  float curHp = 0;

  void SetDamag(int damag) override;
  void Heal(int hp) override;
  void WariorHp() override;
  void FiendUpdute() override;
  void WariorAspd() override;
  void Respawn() override;
  void StartHit() override;
  void FinishHit() override;

  /// Takes it out of play at once.
  virtual void Dead();

  void States();
  FarmMonster* FindTarget() const;

 protected:
  /// The numbers in which the kinds differ.
  struct Habits {
    float leash = 15;  // How far from its post it gives up a chase.
    float sit_distance = 1.5F;
    bool seeks_chair_at_once = false;  // In the very frame in which it finds where to eat.
    Motion eating = kSitting;
    float lingers = 0.5F;  // Seconds for which it still counts as a member once it is dying.
  };

  explicit SquadMember(const Habits& habits) : habits_(habits) {}

  void WhenStarted() override;
  virtual const PlayerBonus& SavedBonus() const;

  /// The nearest built kitchen. Without one the fighter dies.
  virtual EatingPlace* FindKitchen();

  engine::Ref<Player> player;

 private:
  void WhenCreated() override { baseHp = Hp; }
  void WhenEnabled() override;
  void WhenDisabled() override;
  void EachFrame() override { States(); }

  void Run();
  void Fight();
  bool TargetInReach() const;
  /// Walks there, round the ground on the camera's side of the hero, so as never to be drawn over him.
  void WalkTo(engine::Vec3 goal);
  bool StandsOnTheCameraSide() const;
  void Die();
  void SetInPlay(bool in_play);
  void MoveToKitchen();
  void ClaimChair();
  void WalkToChair();
  void Eat();
  void SetMotion(Motion motion) const;

  Habits habits_;
  engine::Ref<EatingPlace> kitchen;
  engine::Ref<Chair> chair;
  float baseHp = 0;
};

}  // namespace game
