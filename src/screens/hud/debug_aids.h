#pragma once

#include <chrono>
#include "engine/scene/component.h"
#include "engine/ui/pointer_events.h"

namespace game {

/// Clears the screen for a recording when its element is held for three seconds.
class HideUI : public engine::Component, public engine::PressHandler {
 private:
  void WhenPressed(const engine::PointerEvent& event) override;
  void WhenReleased(const engine::PointerEvent& /*event*/) override { pressing = false; }
  void EachFrame() override;

  bool pressing = false;
  std::chrono::system_clock::time_point time;
};

/// Handlers for a tester's buttons.
class PlusLevel : public engine::Component {
 public:
  void Plus();
  void GivMoney();
};

}  // namespace game
