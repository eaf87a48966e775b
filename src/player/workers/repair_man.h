#pragma once

#include <optional>
#include <vector>

#include "engine/scene/component.h"
#include "engine/scene/event.h"
#include "player/workers/worker.h"

namespace engine {
class Collider;
}

namespace game {

class DoorFinder;
class JobFinder;

/// Once freed, mends door barriers at no cost to the player. He first goes home, and sets to work when a wave ends.
class RepairMan final : public Worker {
 public:
  int index = 0;  // In the saved `SaveRepaidMan`.
  engine::Ref<game::DoorFinder> DoorFinder;
  engine::Ref<engine::Collider> C;                          // Off until his guards are dead.
  std::vector<engine::Ref<engine::Object>> destroyObjects;  // The cage and its guards.
  engine::Ref<engine::Object> start;                        // Home.
  engine::Ref<engine::Object> help;
  engine::Ref<engine::Object> Body;
  bool Save = false;  // Freed.

  void SaveRepairMan();
  void Punch() override;
  bool IsFree() const override { return Save; }

 private:
  void WhenStarted() override;
  JobFinder& Finder() const override;
  engine::Event<>& UpgradeEvent() const override;
  float SpeedBonusPercent() const override;
  std::optional<engine::Vec3> JobSpot() const override;
  float Reach() const override { return 1; }
  void ShowWork() override;
  void ShowWalk() override;
};

/// Passes the animation event of the repairman's model on to him.
class RepairManBody : public engine::Component {
 public:
  engine::Ref<RepairMan> repairMan;

  void Fix() const { repairMan->Punch(); }
};

}  // namespace game
