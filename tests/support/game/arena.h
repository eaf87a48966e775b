#pragma once

#include <map>
#include <set>

#include "base/buildings/player_hospital.h"
#include "base/doors/door.h"
#include "base/pickups/coin.h"
#include "content/templates/actors/enemies.h"
#include "content/templates/actors/hero.h"
#include "content/templates/base/homes.h"
#include "content/templates/base/site.h"
#include "content/templates/base/walls.h"
#include "core/level/layers.h"
#include "enemies/spawning/enemy_spawner.h"
#include "engine/animation/animator.h"
#include "engine/animation/particles.h"
#include "engine/physics/body.h"
#include "engine/physics/collider.h"
#include "engine/scene/clock.h"
#include "engine/scene/scenes.h"
#include "player/hero/player.h"
#include "player/hero/player_body.h"
#include "player/weapons/weapon.h"
#include "screens/battle/start_wave_button.h"
#include "screens/hud/menu_ui.h"
#include "support/game/game_fixture.h"

namespace support::arena {

using namespace content;
using namespace engine;
using namespace game;
using support::IsNear;

/// The game on an open field with a hospital and a small wave, for the tests of those who fight on it.
class Arena : public GameFixture {
 protected:
  static constexpr int kWaveSize = 6;
  static constexpr float kHalfField = 90;

  /// `furnish` adds to the field at every boot, and may change the save before the level reads it.
  void Open(const Furnisher& furnish = {}) {
    PrepareSave([](GameData& saved) {
      saved.NoAds.Set(true);
      saved.StartButtonConditions.fill(true);
    });
    BootBare([furnish](Object& root, GameScene& scene) {
      AddField(root, scene);
      if (furnish) furnish(root, scene);
    });
  }

  void StartWave() {
    ASSERT_TRUE(RunUntil([] { return IsReachable(Menu().StartWaveButton->Owner()); }, 5));
    ASSERT_TRUE(Click(*Menu().StartWaveButton));
  }

  static PlayerBody& Body() { return *Hero().Model; }
  static void PutHero(Vec3 point) { Hero().Owner().SetPosition({point.x, Player::kHoverHeight, point.z}); }

  /// He takes no target until he is armed again, while his sensor goes on serving the squad.
  static void Disarm() { Hero().CurWeapon->AttakeDistance = 0; }
  static void Rearm() { Hero().UpduteStates(); }

  static FarmMonster& Spawn(Vec3 at, WaveEnemy kind = WaveEnemy::kShambler, const Toughness& toughness = {}) {
    return WaveEnemyTemplate(kind, toughness).Spawn(at);
  }

  /// One who stands and takes it.
  static FarmMonster& SpawnDummy(Vec3 at, WaveEnemy kind = WaveEnemy::kShambler, int health = 10000) {
    FarmMonster& dummy = Spawn(at, kind);
    dummy.StateBot = CharacterState::Idle;
    dummy.StartHp = dummy.CurHp = health;
    return dummy;
  }

  /// Right across the field at that x, with a finished door at z = 0.
  static void AddWallWithDoor(Object& root, float x) {
    Game().Doors[0].IsBuild = true;
    AddDoor(root, {.position = {x, 0, 0}, .cost = 1});
    for (const float side : {-1.0F, 1.0F}) AddPalisade(root, {x, 0, side * kDoorHalfWidth}, {x, 0, side * kHalfField});
  }

 private:
  static void AddField(Object& root, GameScene& scene) {
    Object& ground = root.AddChild("field", -kUp);
    ground.SetLayer(layers::kGround);
    ground.Add<BoxCollider>(Vec3(2 * kHalfField, 2, 2 * kHalfField));
    scene.PlayerHospitals = {AddHospital(root, {.position = {10, 0, -25}, .cost = 1})};

    auto& spawner = root.AddChild("wave").Add<EnemySpawner>();
    spawner.monsters = {WaveEnemyTemplate(WaveEnemy::kShambler, {.dynamite_chance = 100})};
    spawner.interval = 1;
    scene.SpawnersPoints.front() = {{spawner}, {root.AddChild("spawn", {0, 0, -50})}, {kWaveSize}};
  }
};

}  // namespace support::arena
