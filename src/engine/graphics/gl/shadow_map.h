#pragma once

#include "engine/graphics/camera.h"
#include "engine/graphics/gl/objects.h"

namespace engine::gl {

/// The scene's depths as the sun sees them.
class ShadowMap {
 public:
  ShadowMap() { Resize(1); }

  /// The sun's view of what the camera sees near the ground. It moves in whole texels, so that edges do not crawl.
  static Mat4 SunView(const Camera& camera, const Mat4& view_projection, Vec3 sun_direction, int size);

  /// Between these two, whatever is drawn casts a shadow.
  void Begin(int size);
  void End() const;

  void BindForReading() const { glBindTexture(GL_TEXTURE_2D, texture_); }

 private:
  void Resize(int size);

  Framebuffer framebuffer_;
  Texture texture_;
  int size_ = 0;
};

}  // namespace engine::gl
