/*
 * Converts between world, viewport and screen points, and builds the matrix and the planes that
 * drawing and culling use. The point conversions work from the half extent of the view at a depth,
 * always with the screen's aspect, while the matrix takes the aspect of its target. Both look
 * along positive z, so they have to change together.
 */
#include "engine/graphics/camera.h"

#include <glm/gtc/matrix_access.hpp>
#include <glm/gtc/matrix_transform.hpp>

#include "engine/platform/device.h"

namespace engine {

// A point is in view while -w <= x, y, z <= w in clip space, so each plane is the matrix's last
// row plus or minus another: i = 3 gives w - y, the top. Dividing by the normal's length turns the
// results into world distances, which can be compared with a radius.
Frustum FrustumOf(const Mat4& view_projection) {
  Frustum planes;
  for (int i = 0; i < 6; ++i) {
    const float side = i % 2 == 0 ? 1 : -1;
    const Vec4 plane = glm::row(view_projection, 3) + side * glm::row(view_projection, i / 2);
    const float length = glm::length(Vec3(plane));
    planes[i] = {Vec3(plane) / length, plane.w / length};
  }
  return planes;
}

Camera* Camera::Main() {
  // Among equal orders the higher serial wins.
  const auto rank = [](const Camera* camera) { return std::pair(camera->order, camera->Serial()); };
  Camera* main = nullptr;
  for (Camera* camera : AllLive()) {
    if (!camera->inset && (!main || rank(camera) > rank(main))) main = camera;
  }
  return main;
}

Vec3 Camera::WorldToViewport(Vec3 point) const {
  constexpr float kLeastDepth = 1e-5F;
  const Vec3 seen = glm::conjugate(Rotation()) * (point - Position());
  // Keeps a point level with the camera from dividing by zero. Behind a perspective camera the
  // extent is negative and the point comes out mirrored, so callers have to look at z.
  const Vec2 half = HalfExtent(std::abs(seen.z) < kLeastDepth ? kLeastDepth : seen.z);
  return {Vec2(seen) / half * 0.5F + 0.5F, seen.z};
}

Vec3 Camera::WorldToScreen(Vec3 point) const { return WorldToViewport(point) * Vec3(Screen::Size(), 1); }

Vec3 Camera::ScreenToWorld(Vec3 screen_point) const {
  const Vec2 centered = Vec2(screen_point) / Screen::Size() * 2.0F - 1.0F;
  return Position() + Rotation() * Vec3(centered * HalfExtent(screen_point.z), screen_point.z);
}

Ray Camera::ScreenRay(Vec2 screen_point) const {
  const Vec3 start = ScreenToWorld({screen_point, near_distance});
  // Aiming at the same pixel on the far plane suits both projections; orthographic rays come out
  // parallel.
  return {start, glm::normalize(ScreenToWorld({screen_point, far_distance}) - start)};
}

Frustum Camera::FrustumPlanes() const { return FrustumOf(ViewProjection(Screen::Aspect())); }

Mat4 Camera::ViewProjection(float aspect) const {
  // Moves the world by the camera's position first and then turns it back.
  const Mat4 view = glm::translate(glm::mat4_cast(glm::conjugate(Rotation())), -Position());
  if (!orthographic) return glm::perspectiveLH_NO(Radians(field_of_view), aspect, near_distance, far_distance) * view;
  const Vec2 half = orthographic_size * Vec2(aspect, 1);
  return glm::orthoLH_NO(-half.x, half.x, -half.y, half.y, near_distance, far_distance) * view;
}

Vec2 Camera::HalfExtent(float depth) const {
  const float height = orthographic ? orthographic_size : depth * std::tan(Radians(field_of_view) / 2);
  return {height * Screen::Aspect(), height};
}

}  // namespace engine
