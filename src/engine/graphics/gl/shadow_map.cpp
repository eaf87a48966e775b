#include "engine/graphics/gl/shadow_map.h"

#include <glm/gtc/matrix_transform.hpp>
#include <limits>

namespace engine::gl {
namespace {

/// Shadows are fitted to what lies between these heights.
constexpr std::array kReceiverHeights{-1.0F, 8.0F};

/// How far toward the sun a caster may stand from what it shades.
constexpr float kCasterReach = 40;

/// The map's extent changes in these steps, and so only now and then while the view widens.
constexpr float kExtentStep = 12;

/// Where the four edges of the view come down to the receivers' heights.
std::vector<Vec3> ReceiverCorners(const Camera& camera, const Mat4& view_projection) {
  const Mat4 unproject = glm::inverse(view_projection);
  const auto world_point = [&](Vec2 corner, float depth) {
    const Vec4 point = unproject * Vec4(corner, depth, 1);
    return Vec3(point) / point.w;
  };
  std::vector<Vec3> points;
  for (const Vec2& corner : {Vec2(-1, -1), Vec2(1, -1), Vec2(-1, 1), Vec2(1, 1)}) {
    const Vec3 start = world_point(corner, -1);
    const Ray edge{start, glm::normalize(world_point(corner, 1) - start)};
    if (start.y < kReceiverHeights.back()) points.push_back(start);
    for (const float height : kReceiverHeights) {
      const float distance = Plane{kUp, -height}.Cast(edge).value_or(camera.shadow_distance);
      points.push_back(edge.At(std::min(distance, camera.shadow_distance)));
    }
  }
  return points;
}

}  // namespace

Mat4 ShadowMap::SunView(const Camera& camera, const Mat4& view_projection, Vec3 sun_direction, int size) {
  const Quat to_sun_space = glm::conjugate(LookRotation(sun_direction, kRight));
  Vec3 min(std::numeric_limits<float>::max());
  Vec3 max = -min;
  for (const Vec3& point : ReceiverCorners(camera, view_projection)) {
    min = glm::min(min, to_sun_space * point);
    max = glm::max(max, to_sun_space * point);
  }
  const Vec2 extent = glm::ceil((Vec2(max - min) + 1.0F) / kExtentStep) * kExtentStep;
  const Vec2 texel = extent / static_cast<float>(size);
  const Vec2 low = glm::round((Vec2(min + max) - extent) / 2.0F / texel) * texel;
  return glm::orthoLH_NO(low.x, low.x + extent.x, low.y, low.y + extent.y, min.z - kCasterReach, max.z + 1) *
         glm::mat4_cast(to_sun_space);
}

void ShadowMap::Begin(int size) {
  Resize(size);
  glBindFramebuffer(GL_FRAMEBUFFER, framebuffer_);
  glDepthMask(GL_TRUE);
  glClear(GL_DEPTH_BUFFER_BIT);
  glViewport(0, 0, size, size);
  // The outermost texels stay empty, so that all beyond the map is lit.
  glEnable(GL_SCISSOR_TEST);
  glScissor(1, 1, size - 2, size - 2);
  glEnable(GL_POLYGON_OFFSET_FILL);
  glPolygonOffset(2.2F, 12);
}

void ShadowMap::End() const {
  glDisable(GL_SCISSOR_TEST);
  glDisable(GL_POLYGON_OFFSET_FILL);
}

void ShadowMap::Resize(int size) {
  if (size == size_) return;
  size_ = size;
  Allocate(texture_, {size, size}, GL_DEPTH_COMPONENT16);
  glTexParameteri(GL_TEXTURE_2D, GL_TEXTURE_COMPARE_MODE, GL_COMPARE_REF_TO_TEXTURE);
  glTexParameteri(GL_TEXTURE_2D, GL_TEXTURE_COMPARE_FUNC, GL_LEQUAL);
  glBindFramebuffer(GL_FRAMEBUFFER, framebuffer_);
  glFramebufferTexture2D(GL_FRAMEBUFFER, GL_DEPTH_ATTACHMENT, GL_TEXTURE_2D, texture_, 0);
}

}  // namespace engine::gl
