#pragma once

#include "core/forms/ui_form.h"
#include "core/save/resourses_type.h"

namespace engine {
class Text;
}  // namespace engine

namespace game {

/// Turns coins into other resources, on a sheet that leaves him free to walk off.
class ResourceExchangeUI : public UIForm {
 public:
  static constexpr int kPrice = 70;
  static constexpr int kAmount = 10;

  engine::Ref<engine::Text> money, dinamit, gear, board, food, log;

  void BuyGear() { Buy(ResoursesType::Gear); }
  void BuyLog() { Buy(ResoursesType::Log); }
  void BuyBoard() { Buy(ResoursesType::Board); }
  void BuyFood() { Buy(ResoursesType::Meet); }
  void BuyDinamit() { Buy(ResoursesType::Lighter); }
  void UpduteResourses();
  void CheckDone() {}

 private:
  void ShowInternal() override;
  void HideInternal() override;

  void Buy(ResoursesType type);
};

}  // namespace game
