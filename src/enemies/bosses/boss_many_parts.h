#pragma once

#include "enemies/bosses/boss_base.h"
#include "engine/scene/template.h"

namespace game {

/// A boss who splits when he dies. The fight ends with the level's `BossCount`-th death.
class BossManyParts final : public BossBase {
 public:
  int nextBossCount = 0;
  engine::Template<BossManyParts> nextBoss;

  void DropQuestPart() override;

 private:
  void WhenSlain() override {}
  void Collapse(engine::Object* killer) override;
  engine::LayerMask JumpLayers() const override;
  engine::LayerMask SightLayers() const override;
  bool HasVolley() const override { return false; }
  bool HoldsGround(bool engaged, bool in_sight) const override { return engaged || in_sight; }
};

}  // namespace game
