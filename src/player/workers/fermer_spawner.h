#pragma once

#include <vector>

#include "engine/scene/component.h"
#include "engine/scene/template.h"

namespace game {

class EnemyRunner;
class Fermer;

/// A place where a farmer appears, with two chasers close behind.
class MoveFermerSpawner : public engine::Component {
 public:
  engine::Ref<engine::Object> fermerPos;
  engine::Ref<engine::Object> zombiePosOne;
  engine::Ref<engine::Object> zombiePosTwo;
  engine::Template<Fermer> fermer;
  engine::Template<EnemyRunner> enemyRunner;

  void StartSpawner();

 private:
  engine::Routine Spawn();
};

/// Sends a farmer after each long enough peace, for as long as the hotels have room.
class FermerSpawner : public engine::Component {
 public:
  static constexpr float kPeaceSeconds = 45;
  static constexpr float kCountdownSeconds = 30;

  std::vector<engine::Ref<MoveFermerSpawner>> moveFermerSpawnersOne;
  std::vector<engine::Ref<MoveFermerSpawner>> moveFermerSpawnersSecond;
  float Timer = 0;         // Of the countdown.
  float WaitingTimer = 0;  // Of the peace before it.

  /// Starts the wait over.
  void Rest();

 private:
  void WhenStarted() override;
  void WhenDisabled() override;
  void EachFrame() override;
  void CountDown();
  void SendFarmer();

  int refresh = 0;  // Frames since the countdown was last written.
};

}  // namespace game
