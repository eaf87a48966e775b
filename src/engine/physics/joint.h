#pragma once

#include "engine/scene/component.h"

namespace engine {

class Body;

/// Hangs the body of its object, by the object's origin, on another body, as a limb on a trunk. It holds while both
/// are simulated, around the pose they had at that moment. Remove it or switch it off to tear the limb loose.
class Joint final : public Component {
 public:
  Ref<Body> connected;

  /// How far, in degrees, the limb may swing and twist about its y axis.
  float swing = 70;
  float twist = 30;

 private:
  void WhenEnabled() override { Changed(); }
  void WhenDisabled() override { Changed(); }
  void Changed();
};

}  // namespace engine
