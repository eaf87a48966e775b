#pragma once

#include "engine/scene/component.h"

namespace game {

/// Lifts the guide's arrow over the sign of what it points at, such as a box's contents, which it would cover. Put it
/// on the object that carries the arrow; `rest` is how high the arrow stands over its place with no sign beside it.
class LiftsOverSigns final : public engine::Component {
 public:
  LiftsOverSigns(engine::Object& place, engine::Object& arrow, float rest)
      : place_(place), arrow_(arrow), rest_(rest) {}

 private:
  void EachLateFrame() override;

  engine::Ref<engine::Object> place_;
  engine::Ref<engine::Object> arrow_;
  float rest_;
};

}  // namespace game
