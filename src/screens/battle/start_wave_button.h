#pragma once

#include "engine/scene/component.h"

namespace game {

class StartWaveButton : public engine::Component {
 public:
  engine::Ref<engine::Object> Hand;
  engine::Ref<engine::Object> Shop;
  engine::Ref<engine::Object> NoAds;

  /// Starts the wave, after the advert that waits for a break, if one does.
  void StartWave();

  /// Both show the button unless a fight runs, the second with the tutorial's hand on it.
  void ShowInPeace();
  void ShowWithHand();

  /// Shows the button, and the boss button too once the train is open.
  void Offer();

  /// While the dynamite's quest panel shows and the tutorial's own hand is not on the button, another one points at it.
  bool NeedsSecondHand() const;

 private:
  void WhenEnabled() override;

  void StartInter();
  void Begin();

  bool startWave = false;
};

}  // namespace game
