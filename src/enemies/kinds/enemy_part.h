#pragma once

#include "engine/scene/component.h"

namespace game {

class FarmMonster;

/// A hit box of an enemy's body.
class EnemyPart : public engine::Component {
 public:
  engine::Ref<game::FarmMonster> FarmMonster;
  int count = 0;  // Hits received.

  /// A hit of `d` by the shooter `p` with the projectile `b`.
  void SetDamag(int d, engine::Object* p, engine::Object* b);

  /// Its enemy, or null once that is dead.
  game::FarmMonster* LiveOwner() const;
};

/// Passes the animation events of an enemy's model on to it.
class EnemyBody : public engine::Component {
 public:
  engine::Ref<FarmMonster> farmMonster;

  void Hit() const;
  void JumpHit() const;
};

}  // namespace game
