#pragma once

#include "engine/graphics/camera.h"

namespace engine::gl {

/// Whether a ball may reach into the frustum.
inline bool Reaches(const Frustum& frustum, Vec3 center, float radius) {
  return std::ranges::all_of(frustum, [&](const Plane& plane) { return plane.SignedDistance(center) > -radius; });
}

}  // namespace engine::gl
