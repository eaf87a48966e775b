/*
 * Breeds monsters at a nest until it is destroyed, and keeps the ruin in the save. StartSpawn
 * launches the Spawn routine, which asks MayBreed before a birth and then reports it to the
 * level's crowd count. SetDamag leads to Fall when health runs out. Fall sets IsDestroy, the flag
 * that ends breeding, turns away further hits and, through the save, brings the nest back as a
 * ruin; with dontSave nothing is written.
 */
#include "enemies/spawning/spawner.h"

#include "base/gates/gate.h"
#include "base/pickups/pick_ups.h"
#include "core/helpers/showing.h"
#include "core/level/game_scene.h"
#include "core/save/game_data.h"
#include "core/save/sls.h"
#include "enemies/kinds/farm_monster.h"
#include "enemies/traps/trap.h"
#include "engine/scene/clock.h"
#include "player/hero/player.h"
#include "screens/hud/hp_bar.h"

namespace game {
namespace {

using engine::Clock;
using engine::Object;
using engine::Routine;

constexpr int kRuined = 1;  // The animator's "state".
constexpr int kMaxCrowd = 30;
constexpr float kWakeDistance = 100;
constexpr float kFirstDelay = 0.1F;
constexpr int kRewardPower = 800;

}  // namespace

void Spawner::WhenCreated() {
  IsDestroy = SLS::Data().Game.SpawnerDestroy.at(index);
  if (IsDestroy) ShowRuin();
  CurHp = StartHp;
  if (dontSave) StartSpawn();
}

void Spawner::StartSpawn() {
  CurHp = StartHp;
  if (dontSave || (undergroundDoor && undergroundDoor->IsBuild && !IsDestroy)) StartRoutine(Spawn());
}

Routine Spawner::Spawn() {
  co_await engine::Seconds{kFirstDelay};
  // The timer starts full, so the first monster comes as soon as MayBreed allows. It also runs on
  // while breeding is barred, so a birth that is overdue follows at once.
  for (float t = spawnInterval; !IsDestroy;) {
    t += Clock::Delta();
    if (t > spawnInterval && MayBreed()) {
      t = 0;
      monster.Spawn(spawnPoint->Position(), spawnPoint->Rotation());
      RunningLevel()->MonstersOnScene(1);
    }
    co_await engine::NextFrame{};
  }
}

bool Spawner::MayBreed() const {
  return Hero() && RunningLevel()->MonstersOnScene(0) < kMaxCrowd &&
         engine::Distance(Position(), Hero()->Position()) < kWakeDistance;
}

// True means that the nest is down, also for a hit after its fall, which pays no second reward.
bool Spawner::SetDamag(float damag, Object* /*killer*/, game::Trap* trap) {
  if (IsDestroy) return true;
  TakeHit(damag, trap);
  if (CurHp <= 0) {
    Fall();
    return true;
  }
  if (HpPanelFill) {
    HpPanelFill->Flash();
    HpPanelFill->SetDamag(HealthFraction());
  }
  return false;
}

void Spawner::Fall() {
  IsDestroy = true;
  ShowRuin();
  if (!dontSave) {
    GameData& saved = SLS::Data().Game;
    saved.SpawnerDestroy.at(index) = true;
    saved.SpawnerCount.Add(1);
    SLS::Save();
  }
  for (int i = 0; i < resCount; ++i) Lighter.Spawn(resPoint->Position(), resPoint->Rotation()).Drop(1, kRewardPower);
  StopAllRoutines();
}

void Spawner::ShowRuin() {
  SetShown(HpPanelFill, false);
  SetMotion(kRuined);
}

}  // namespace game
