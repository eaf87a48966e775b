#pragma once

#include "engine/scene/component.h"
#include "engine/scene/event.h"

namespace game {

/// The button that calls every pick-up to the hero, once a run: free in the opening and later for an advert.
class GetAllMoney : public engine::Component {
 public:
  engine::Ref<engine::Object> adsIcon;
  engine::Ref<engine::Object> Hand;

  /// Also raised by a won wave.
  engine::Event<> PickUp;

  void Init();
  void GetMoney();

  /// Whether loot lies about that a tap would be worth: not in a wave, whose win gathers it all anyway, nor while
  /// the tutorial shows another hand or opens the first gate.
  bool IsWorthOffering() const;

 private:
  void EachFrame() override;
  void Collect();
};

}  // namespace game
