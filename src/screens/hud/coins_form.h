#pragma once

#include <array>
#include <vector>
#include "core/forms/ui_form.h"

namespace engine {
class Text;
}  // namespace engine

namespace game {

class QuestRes;

/// The resource bar. A slot shows once its count has been above 0, greyed while it is 0, and flying tokens aim at
/// its label.
class CoinsForm : public UIForm {
 public:
  enum Place { kCoins, kWood, kBoards, kFood, kFarmers, kDynamite, kGears, kDiamonds, kPurchaseDiamonds, kPlaceCount };

  engine::Ref<engine::Text> coinsCount;
  engine::Ref<engine::Text> DiamondCount;
  engine::Ref<engine::Text> PurchaseDiamondCount;
  engine::Ref<engine::Text> woodCount;
  engine::Ref<engine::Text> logCount;  // Boards.
  engine::Ref<engine::Text> foodCount;
  engine::Ref<engine::Text> lighterCount;
  engine::Ref<engine::Text> GearCount;
  std::array<engine::Ref<engine::Object>, kPlaceCount> Panels;
  std::vector<engine::Ref<game::QuestRes>> QuestRes;  // One for each train part.

  void SetConsCount(int count) { Write(coinsCount, kCoins, count); }
  void SetDiamondCount(int count) { Write(DiamondCount, kDiamonds, count); }
  void SetPurchaseDiamondCount(int count) { Write(PurchaseDiamondCount, kPurchaseDiamonds, count); }
  void SetWoodCount(int count) { Write(woodCount, kWood, count); }
  void SetLogCount(int count) { Write(logCount, kBoards, count); }
  void SetFoodCount(int count) { Write(foodCount, kFood, count); }
  void SetLighterCount(int count) { Write(lighterCount, kDynamite, count); }
  void SetGearCount(int count) { Write(GearCount, kGears, count); }

  /// Shows a train part as carried, and offers the next boss.
  void ShowQuestPart(int type);
  void ClearQuestPart();

 private:
  void WhenStarted() override;
  void InitInternal() override;
  void ShowInternal() override;

  /// A counter shows once its resource is held, and from then on keeps its place, greyed at 0, so that the others do
  /// not move under the player's eyes.
  void Write(engine::Ref<engine::Text> label, Place slot, int count);

  int questCount = 0;
  std::array<bool, kPlaceCount> held_once_{};
};

}  // namespace game
