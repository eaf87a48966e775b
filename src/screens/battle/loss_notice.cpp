/*
 * Tells the player about a loss and what comes next. Tell shows the notice and starts Follow,
 * which hides it after a fixed time below ground, or on the surface some seconds after the hero
 * has recovered.
 */
#include "screens/battle/loss_notice.h"

#include "core/level/game_scene_underground.h"
#include "engine/ui/text.h"
#include "player/hero/player.h"

namespace game {

namespace {

/// Real seconds, since the game may stand still meanwhile.
constexpr float kAfterWaking = 4;
constexpr float kAfterTheMine = 5;
constexpr float kPoll = 0.1F;

}  // namespace

void LossNotice::Tell(bool boss_fight) {
  if (title) title->text = boss_fight ? "BOSS FIGHT LOST" : "WAVE LOST";
  Show();
  // Ends an earlier Follow, which could otherwise hide the new notice too soon.
  StopAllRoutines();
  StartRoutine(Follow(GameSceneUnderground::Current() != nullptr, boss_fight));
}

void LossNotice::HideInternal() {
  StopAllRoutines();
  UIForm::HideInternal();
}

engine::Routine LossNotice::Follow(bool below, bool boss_fight) {
  if (below) {
    next->text = "Carried back up to the surface to heal";
    co_await engine::RealSeconds{kAfterTheMine};
    Hide();
    co_return;
  }
  next->text = "He is carried to the first-aid tent to heal";
  // With no hero the wait is skipped and the healed text comes at once.
  const engine::Ref<Player> hero = Hero();
  while (hero && hero->IsDead) co_await engine::RealSeconds{kPoll};
  next->text = boss_fight ? "Healed! Tap BOSS to take him on again" : "Healed! Tap FIGHT to try the wave again";
  co_await engine::RealSeconds{kAfterWaking};
  Hide();
}

}  // namespace game
