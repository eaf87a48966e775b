#pragma once

#include "core/triggers/trigger_element.h"

namespace game {

/// A source that fires its elements, in order.
class TriggerBaseActivator : public GameElement {
 public:
  TriggerElements Elements;

  void Activate() { ActivateAll(Elements); }

 protected:
  TriggerBaseActivator() = default;

 private:
  void WhenCreated() override { Init(); }
};

/// Fires once a period, and at most once a frame.
class TriggerTimerActivator : public TriggerBaseActivator {
 public:
  float LoopTimer = 1;

 private:
  void EachFrame() override;

  float curTimer = 0;
};

/// Fires when something on one of its layers walks in.
class TriggerZoneActivator : public TriggerBaseActivator {
 public:
  engine::LayerMask Layers;
  bool SingleShot = true;

 private:
  void WhenEntered(engine::Collider& other) override;

  bool activated = false;
};

}  // namespace game
