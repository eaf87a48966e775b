#pragma once

#include "engine/scene/component.h"

namespace game {

/// Fades the guide's arrow as the hero comes up to its place, where it would cover him. Put it beside the arrow's
/// rectangle.
class FadesAsHeNears final : public engine::Component {
 public:
  explicit FadesAsHeNears(engine::Object& place) : place_(place) {}

  // How far the hero is from the place, on the ground, when the arrow is gone and when it is whole again.
  float gone = 5;
  float whole = 8;

 private:
  void EachLateFrame() override;

  engine::Ref<engine::Object> place_;
};

}  // namespace game
