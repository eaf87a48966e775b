#pragma once

#include "core/save/resourses_type.h"
#include "engine/scene/component.h"

namespace game {

/// Offers a level's gift from time to time, and says how much a gift holds as the base grows.
class RewardPresentStarter : public engine::Component {
 public:
  float presentInterval = 90;
  int MaxResourses = 5;  // Gifts are drawn from the kinds below this.

  // The base amounts.
  int Money = 0;
  int Wood = 0;
  int Board = 0;
  int Dinamit = 0;
  int Gear = 0;
  int Food = 0;

  int GetMoney() const;
  int GetWood() const;
  int GetBoard() const;
  int GetDinamit() const;
  int GetGear() const;
  int GetFood() const;
  int AmountOf(ResoursesType type) const;

 private:
  void WhenCreated() override;
  void EachFrame() override;

  float curTime = 0;
};

}  // namespace game
