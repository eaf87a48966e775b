#pragma once

#include "engine/math/color.h"
#include "engine/scene/listed.h"

namespace engine {

/// The lights add up as energy: where their sum is 1, a face shows exactly its own colour.
struct Lighting {
  Vec3 sun_direction{-0.33F, -0.76F, 0.56F};  // The way the light travels.
  Color sun{0.80F, 0.68F, 0.46F};
  Color sky{0.42F, 0.50F, 0.66F};     // On faces that look up.
  Color ground{0.36F, 0.29F, 0.36F};  // On faces that look down.
  Color background = Color::Hex(0x9fd8ef);
};

/// Lights the world while it is live. Of several, the one made last counts.
class Sky : public Listed<Sky> {
 public:
  /// Daylight when there is no sky.
  static Lighting Current();

  Lighting lighting;
};

}  // namespace engine
