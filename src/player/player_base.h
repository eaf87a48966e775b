#pragma once

#include "engine/scene/component.h"
#include "player/character_state.h"

namespace engine {
class Animator;
}

namespace game {

class FarmMonster;
class HpBar;
class Weapon;

/// A friendly character that enemies can hit: the hero, a squad member or a farmer.
class PlayerBase : public engine::Component {
 public:
  engine::Ref<engine::Object> BasePos;  // The post that it returns to.
  engine::Ref<HpBar> HpPanel;
  engine::Ref<engine::Animator> Animator;
  CharacterState PlayerState = CharacterState::Idle;
  engine::Ref<FarmMonster> Target;
  engine::Ref<Weapon> CurWeapon;
  float Hp = 0;  // The maximum.
  float Damag = 0;
  float Aspd = 0;
  engine::Ref<engine::Object> HealParticle;
  bool IsDead = false;  // Also while only knocked out.

  virtual void SetDamag(int damag) = 0;
  virtual void Heal(int hp) = 0;

  // These throw unless the kind supports them.

  virtual void WariorHp();

  /// Reads the upgrade bonuses anew.
  virtual void FiendUpdute();
  virtual void WariorAspd();
  virtual void Respawn();

  /// The moments of an attack's animation.
  virtual void StartHit();
  virtual void FinishHit();

  /// Shows it again, on its post.
  void ReturnToPost() const;

 protected:
  void ShowHealth(float health) const;
};

}  // namespace game
