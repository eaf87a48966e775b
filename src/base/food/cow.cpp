/*
 * Three kinds of captive share one guard count. DestroyEnemy lowers it, and once none are left
 * WhenUnguarded decides what follows: a cow may be led off by touch, the dog is saved at once, and
 * the repairman's collider is switched on to await the hero.
 */
#include "base/food/cow.h"

#include "base/food/milk_farm.h"
#include "core/helpers/showing.h"
#include "core/level/game_scene.h"
#include "core/save/sls.h"
#include "engine/navigation/agent.h"
#include "engine/physics/collider.h"
#include "player/hero/player.h"
#include "player/hero/player_body.h"
#include "player/squad/player_dog.h"
#include "player/workers/repair_man.h"
#include "screens/tutorial/tutor.h"

namespace game {
namespace {

constexpr int kWalking = 1;

}  // namespace

void Cow::WhenEnabled() {
  if (CallsForHelp()) Tutor::PointAt(&Owner());
}

bool Cow::CallsForHelp() const { return RunningLevel() && RunningLevel()->World == world; }

void Cow::WhenStarted() {
  // A rescued cow is shown at the farm as a model, so its wild self must go.
  if (SLS::Data().Game.Cows.at(index)) Owner().Destroy();
}

void Cow::WhenEntered(engine::Collider& other) {
  if (canMove && other.Sibling<PlayerBody>()) {
    ShowState(animator, kWalking);
    agent->SetDestination(cowFerm->Position());
    Tutor::PointAt(nullptr);
  }
  if (auto* farm = other.Sibling<MilkFarm>()) {
    // The farm records the cow before this object is destroyed, so the rescue outlasts it.
    farm->SetCow(index);
    Owner().Destroy();
  }
}

void Cow::DestroyEnemy() {
  --enemys;
  if (IsUnguarded()) WhenUnguarded();
}

bool DogSaver::CallsForHelp() const { return !SLS::Data().Game.SaveDog.Value(); }

void DogSaver::WhenUnguarded() { playerDog->SaveDog(); }

bool RepairSaver::CallsForHelp() const { return !SLS::Data().Game.SaveRepaidMan.at(playerDog->index); }

void RepairSaver::WhenEntered(engine::Collider& other) {
  if (other.Sibling<Player>() && !playerDog->Save) playerDog->SaveRepairMan();
}

void RepairSaver::WhenUnguarded() { playerDog->C->SetEnabled(true); }

}  // namespace game
