#pragma once

#include <array>
#include <optional>

#include "engine/graphics/lighting.h"
#include "engine/math/geometry.h"
#include "engine/scene/listed.h"

namespace engine {

/// Left, right, bottom, top, near and far, with their normals pointing in.
using Frustum = std::array<Plane, 6>;

Frustum FrustumOf(const Mat4& view_projection);

/// Looks along its object's z axis. A screen point is pixels from the lower left, a viewport point runs from 0 to 1,
/// and the z of both is the distance in front of the camera.
class Camera : public Listed<Camera> {
 public:
  /// The one that fills the screen: the live camera of the highest order that is no inset. Null without one.
  static Camera* Main();

  Vec3 WorldToViewport(Vec3 point) const;
  Vec3 WorldToScreen(Vec3 point) const;
  Vec3 ScreenToWorld(Vec3 screen_point) const;
  Ray ScreenRay(Vec2 screen_point) const;
  Frustum FrustumPlanes() const;

  /// For a picture of that width over height.
  Mat4 ViewProjection(float aspect) const;

  float field_of_view = 60;  // From bottom to top.
  bool orthographic = false;
  float orthographic_size = 5;  // Half the height in view.
  float near_distance = 1;
  float far_distance = 250;

  /// Shadows end this far away; the nearer, the crisper they are.
  float shadow_distance = 110;

  LayerMask layers = LayerMask::All();
  int order = 0;

  /// Seen only through a `CameraView` on a canvas, without a background.
  bool inset = false;

  /// In place of the sky's.
  std::optional<Lighting> lighting;

 private:
  /// Half the width and height of the screen's view at that distance.
  Vec2 HalfExtent(float depth) const;
};

}  // namespace engine
