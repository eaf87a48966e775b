#pragma once

#include "engine/scene/component.h"

namespace game {

class StartWaveButton : public engine::Component {
 public:
  engine::Ref<engine::Object> Hand;
  engine::Ref<engine::Object> Shop;
  engine::Ref<engine::Object> NoAds;

  void StartWave();

  /// Both show the button unless a fight runs, the second with the tutorial's hand on it.
  void ShowInPeace();
  void ShowWithHand();

  /// Shows the button, and the boss button too once the train is open.
  void Offer();

 private:
  void WhenEnabled() override;

  void StartInter();

  bool startWave = false;
};

}  // namespace game
