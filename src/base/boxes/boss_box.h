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
  void WhenQuitting() override;
  engine::Routine Opened();

  bool chest_owed_ = false;  // With the part saved as found, this boss never comes back.
};

}  // namespace game
