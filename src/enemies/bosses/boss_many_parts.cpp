/*
 * A boss who spawns nextBossCount successors where he dies. Every death adds to the level's shared
 * CurBossCount, and the one that reaches BossCount finishes the fight and drops the part, unless
 * the save already has it.
 */
#include "enemies/bosses/boss_many_parts.h"

#include "core/level/game_scene.h"
#include "core/level/layers.h"
#include "core/save/sls.h"
#include "enemies/bosses/boss_base.h"

namespace game {

using engine::Object;

void BossManyParts::DropQuestPart() {
  if (!SLS::Data().Game.TrainParts.at(PartIndex())) BossBase::DropQuestPart();
}

void BossManyParts::Collapse(Object* killer) {
  BossBase::Collapse(killer);
  GameScene& level = *RunningLevel();
  // BossCount has to match all the deaths in the chain: one boss who splits into two that do not
  // split needs 3.
  if (++level.CurBossCount == level.BossCount) {
    FinishFight();
    DropQuestPart();
  }
  for (int i = 0; i < nextBossCount; ++i) nextBoss.Spawn(Position(), Rotation());
}

engine::LayerMask BossManyParts::JumpLayers() const { return layers::kPlayer; }

engine::LayerMask BossManyParts::SightLayers() const {
  return {layers::kDefault, layers::kPlayer, layers::kPlayerBody};
}

}  // namespace game
