#pragma once

#include <vector>

#include "engine/math/color.h"
#include "engine/scene/listed.h"

namespace engine {

/// An unlit ribbon through points of the world, turned to the camera.
class LineView : public Listed<LineView> {
 public:
  std::vector<Vec3> points;
  float width = 0.2F;
  Color color;

  /// Above 0, the line is a row of arrowheads this far apart, which creep to its end at `arrow_speed`.
  float arrow_spacing = 0;
  float arrow_speed = 0;
};

}  // namespace engine
