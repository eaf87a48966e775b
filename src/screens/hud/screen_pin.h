#pragma once

#include "engine/scene/component.h"
#include "engine/scene/template.h"

namespace game {

/// Keeps an element of the HUD over its object for as long as that is active. A sign in the world takes no pointer,
/// so this is how one gets a button.
class ScreenPin : public engine::Component {
 public:
  engine::Template<> element;
  engine::Vec2 offset{};  // In canvas units.

 private:
  engine::HookOrder Order() const override;
  void EachLateFrame() override;
  void WhenDisabled() override;

  engine::Ref<engine::Object> shown_;
};

}  // namespace game
