#pragma once

#include <optional>

#include "engine/scene/component.h"
#include "engine/scene/event.h"
#include "player/workers/worker.h"

namespace game {

class JobFinder;
class TreeFinder;

/// Fells trees and works gear cars for the sawmill that hired him.
class Lumberjack final : public Worker {
 public:
  engine::Ref<TreeFinder> treeFinder;

  void Punch() override;

 private:
  JobFinder& Finder() const override;
  engine::Event<>& UpgradeEvent() const override;
  float SpeedBonusPercent() const override;
  std::optional<engine::Vec3> JobSpot() const override;
  float Reach() const override { return 3; }
  void ShowWork() override;
};

/// Passes the animation event of a lumberjack's model on to him.
class LumberJackModel : public engine::Component {
 public:
  engine::Ref<Lumberjack> lumberjack;

  void Bit() const { lumberjack->Punch(); }
};

}  // namespace game
