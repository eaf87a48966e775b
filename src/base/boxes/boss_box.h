#pragma once

#include "base/boxes/world_box.h"
#include "engine/scene/template.h"

namespace game {

class PickUpWeapon;
class RewardChest;
class TrainPart;

/// What a boss leaves: his train part, and then a chest.
class BossBox final : public WorldBox {
 public:
  engine::Ref<RewardChest> rewardChest;
  int lockType = 0;  // Passed to the chest screen.
  engine::Template<game::PickUpWeapon> PickUpWeapon;
  engine::Template<game::TrainPart> TrainPart;

  void OpenReward() override { StartRoutine(Opened()); }
  bool OpensInBattle() const override { return true; }

 private:
  engine::Routine Opened();
};

}  // namespace game
