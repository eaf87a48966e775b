#pragma once

#include "engine/graphics/sprite.h"
#include "engine/ui/graphic.h"

namespace engine {

enum class FillMode { kRightward, kClockwise };

/// A sprite tinted by the colour, or without one a plain rectangle. A sprite with a border is sliced to the
/// rectangle; any other keeps its proportions inside it.
class Image : public Graphic {
 public:
  Sprite sprite;

  /// The fraction that shows. Values outside 0..1 draw as the nearer end.
  float fill = 1;
  FillMode fill_mode = FillMode::kRightward;
};

}  // namespace engine
