#pragma once

#include "core/triggers/trigger_element.h"

namespace game {

/// Fires `ActivateElements` at once, and `Elements` when its own collider is then tapped.
class TriggerLevel : public TriggerElement {
 public:
  engine::LayerMask LayerMask;
  TriggerElements ActivateElements;
  TriggerElements Elements;

 private:
  void Act() override;
  void OnTap();
};

enum class QuenueActivationMode { QuenueByOne, RamdomByOne };

/// Fires one of its elements each time.
class TriggerQuenue : public TriggerElement {
 public:
  QuenueActivationMode Mode = QuenueActivationMode::QuenueByOne;
  TriggerElements Elements;

 private:
  void Act() override;

  int curIndex = 0;
};

struct TriggerBox {
  engine::Ref<TriggerElement> Trigger;
  float Delay = 0;  // After the one before.
};

class TriggerSequence : public TriggerElement {
 public:
  std::vector<TriggerBox> Triggers;

 private:
  void Act() override { StartRoutine(Run()); }
  engine::Routine Run();
};

}  // namespace game
