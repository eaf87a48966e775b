#pragma once

#include "engine/scene/component.h"

namespace game {

/// Fades the guide's arrow as the hero comes up to its place, where it would cover him. Put it beside the arrow's
/// rectangle.
class MakesWay final : public engine::Component {
 public:
  explicit MakesWay(engine::Object& place) : place_(place) {}

 private:
  void EachLateFrame() override;

  engine::Ref<engine::Object> place_;
};

}  // namespace game
