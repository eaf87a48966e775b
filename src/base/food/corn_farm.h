#pragma once

#include <string_view>
#include <vector>

#include "base/food/food_farm.h"
#include "engine/scene/template.h"

namespace game {

/// Grows while it has power.
class CornFarm final : public FoodFarm {
 public:
  std::vector<engine::Ref<engine::Object>> corns;
  engine::Template<> cornObj;

  /// The first corn farm brings food into the game, and with it lumberjacks and richer boxes.
  static bool FirstIsBuilt();

 private:
  void WhenStarted() override;
  void Complete() override;
  void ShowFinished() override;
  void SetPowered(bool powered) override { ShowPower(powered); }
  const std::vector<engine::Ref<engine::Object>>& Props() const override { return corns; }
  const engine::Template<>& FlyingItem() const override { return cornObj; }
  std::string_view CollectionAdvert() const override { return "cornFarm"; }
  bool MayGrow() const override { return !IsDestroy; }
  int FullCount() const override { return static_cast<int>(corns.size()); }
};

}  // namespace game
