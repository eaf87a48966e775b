#pragma once

#include "engine/ui/graphic.h"

namespace engine {

class Camera;

/// Shows what an inset camera sees, over the elements before it and under those after it. Only on a screen canvas.
class CameraView : public Graphic {
 public:
  Ref<Camera> camera;
};

}  // namespace engine
