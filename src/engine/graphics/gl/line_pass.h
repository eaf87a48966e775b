#pragma once

#include "engine/graphics/camera.h"
#include "engine/graphics/gl/quad_batch.h"

namespace engine::gl {

/// Adds the lines that the camera sees to the batch.
void DrawLines(const Camera& camera, QuadBatch& batch);

}  // namespace engine::gl
