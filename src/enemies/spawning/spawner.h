#pragma once

#include "enemies/kinds/farm_monster.h"
#include "engine/scene/template.h"

namespace game {

class HpBar;
class Trap;
class UndergroundDoor;

/// A nest of the mine. It breeds while the hero is near and the mine is not crowded, and pays dynamite when destroyed.
class Spawner final : public FarmMonster {
 public:
  engine::Ref<engine::Object> spawnPoint;
  float spawnInterval = 0;
  engine::Template<FarmMonster> monster;
  engine::Ref<UndergroundDoor> undergroundDoor;
  bool dontSave = false;  // It also starts by itself.
  engine::Ref<engine::Object> resPoint;
  int resCount = 0;
  engine::Ref<HpBar> HpPanelFill;
  int index = 0;  // In the saved `SpawnerDestroy`.

  /// Each call starts one more brood.
  void StartSpawn();
  bool SetDamag(float damag, engine::Object* killer, game::Trap* trap) override;

 private:
  void WhenCreated() override;
  bool MayBreed() const;
  void ShowRuin();
  void Fall();
  engine::Routine Spawn();
};

}  // namespace game
