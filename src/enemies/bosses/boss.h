#pragma once

#include "enemies/bosses/boss_base.h"
#include "engine/scene/template.h"

namespace game {

class EnemyBulletFireUp;

/// A boss whose death ends the fight.
class Boss final : public BossBase {
 public:
  engine::LayerMask layerMask;  // What his jump and his line of sight meet.
  engine::Template<EnemyBulletFireUp> enemyBulletFireUp;
  engine::Ref<engine::Object> shootPosBulletFireUp;
  int agroDistanse = 0;  // Within it the hero wakes him from `Idle`.

  void States() override;
  void Shoot() override;
  void FinishHit() override;
  void MasUpShoot() override;
  void DropQuestPart() override;

 private:
  void WhenSlain() override { DropQuestPart(); }
  void Collapse(engine::Object* killer) override;
  engine::LayerMask JumpLayers() const override { return layerMask; }
  engine::LayerMask SightLayers() const override { return layerMask; }
  bool HasVolley() const override { return true; }
  bool HoldsGround(bool engaged, bool in_sight) const override { return engaged && in_sight; }
};

}  // namespace game
