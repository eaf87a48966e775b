#pragma once

#include <vector>

#include "engine/scene/component.h"
#include "engine/scene/template.h"

namespace game {

class FarmMonster;

/// Runs one wave: sends its enemies one by one, and clears them away if it is lost.
class EnemySpawner : public engine::Component {
 public:
  std::vector<engine::Template<FarmMonster>> monsters;  // The first also stands in for a refused carrier.
  float interval = 0;

  void StartSpawn();

  /// The hero has fallen.
  void DeathPlayer();

  /// The hero has left the hospital.
  void StopSpawn();

 private:
  engine::Routine RunWave();
  const engine::Template<FarmMonster>& Draw(int maxDinamite);
  void Send(const engine::Template<FarmMonster>& monster);

  std::vector<engine::Ref<FarmMonster>> monstersOnScene;
  int curDinamit = 0;  // Carriers sent in this wave.
  float bombTime = 0;  // Since the last of them.
};

}  // namespace game
