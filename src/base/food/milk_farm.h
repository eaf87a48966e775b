#pragma once

#include <string_view>
#include <vector>

#include "base/food/food_farm.h"
#include "engine/scene/template.h"

namespace engine {
class ClipPlayer;
}

namespace game {

class Cow;

/// Gives milk for each rescued cow, with or without power.
class MilkFarm final : public FoodFarm {
 public:
  std::vector<engine::Ref<Cow>> cows;  // Laid out hidden; each appears when the one before it is home.
  std::vector<engine::Ref<engine::Object>> cowsModels;
  std::vector<engine::Ref<engine::Object>> milk;
  engine::Template<> milkObj;
  engine::Ref<engine::ClipPlayer> pump;
  int resourcCount = 0;  // Milk for each cow at which the arrow shows.

  /// The cow of that saved index has arrived.
  void SetCow(int index);
  int CowsHome() const { return curCow; }

 private:
  void WhenStarted() override;
  void Complete() override;
  void SetPowered(bool powered) override;
  const std::vector<engine::Ref<engine::Object>>& Props() const override { return milk; }
  const engine::Template<>& FlyingItem() const override { return milkObj; }
  std::string_view CollectionAdvert() const override { return "repair"; }
  bool MayGrow() const override;
  int FullCount() const override { return curCow * resourcCount; }
  void HouseCow();
  void ShowNextWildCow() const;

  int curCow = 0;
};

}  // namespace game
