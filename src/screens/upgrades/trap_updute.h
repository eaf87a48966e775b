#pragma once

#include <array>
#include <vector>
#include "core/forms/ui_form.h"
#include "screens/upgrades/prices.h"

namespace engine {
class Button;
class Image;
class Text;
}  // namespace engine

namespace game {

/// The row of one kind of trap.
class TowerUpdutePanel : public engine::Component {
 public:
  engine::Ref<engine::Image> Fill;
  engine::Ref<engine::Object> Lock;
  engine::Ref<engine::Text> Cur;
  engine::Ref<engine::Text> Next;
  engine::Ref<engine::Text> Cost;
  engine::Ref<engine::Object> Gear;
  engine::Ref<engine::Button> Buy;  // Greyed once nothing more is on sale, so that it does not look buyable.
};

/// Sells damage for the traps, on a sheet that leaves him free to walk off. Every trap reads its damage here.
class TrapUpdute : public UIForm {
 public:
  std::vector<engine::Ref<TowerUpdutePanel>> panels;  // By `UpduteTypeTower`, like `CurDamage`.
  std::array<int, UpduteTowerCost::kKindCount> CurDamage{};
  int MaxLevel = UpduteTowerCost::kLevelCount;
  int upduteStep = 10;  // Percent of the base damage for each level.
  engine::Ref<engine::Text> gear;
  engine::Event<> Updute;

  void UpduteTower(int i);
  void UpdutePanels();
  void GearPanel(int gears);

 private:
  void InitInternal() override;
  void ShowInternal() override;

  void BuyLevel(int kind);
  float DamageAt(int kind, int level) const;
  void WritePanel(int kind);
};

}  // namespace game
