/*
 * Gathers triangles that share one set of drawing state and sends them in a single call. `Locate`
 * gives a sprite's place in the atlas, `Add` stores coloured corners that use it, and `Flush`
 * uploads and draws them. Whatever would change the meaning of waiting triangles, such as a new
 * clip or an emptied atlas, flushes them first.
 */
#include "engine/graphics/gl/quad_batch.h"

#include <cstddef>

namespace engine::gl {
namespace {

constexpr const char* kVertexShader = R"(
layout(location = 0) in vec4 position;
layout(location = 1) in vec2 corner_uv;
layout(location = 2) in vec4 corner_color;
layout(location = 3) in vec3 corner_style;
out vec2 uv;
flat out vec4 color;
flat out vec3 style;
void main() {
  gl_Position = position;
  uv = corner_uv;
  color = corner_color;
  style = corner_style;
}
)";

// With sharpness 8 and threshold 0.5, an alpha of 0.5 gives half cover and 0.5625 gives full
// cover. Colours are premultiplied, so cover scales all four channels.
constexpr const char* kFragmentShader = R"(
uniform sampler2D picture;
in vec2 uv;
flat in vec4 color;
flat in vec3 style;  // Sharpness, threshold, greyness.
out vec4 pixel;
void main() {
  vec4 texel = texture(picture, uv);
  pixel = color * (style.x > 0.0 ? vec4(clamp((texel.a - style.y) * style.x + 0.5, 0.0, 1.0)) : texel);
  pixel.rgb = mix(pixel.rgb, dot(pixel.rgb, vec3(0.3, 0.5, 0.2)) * vec3(0.94, 0.96, 1.0), style.z);
}
)";

void Switch(GLenum feature, bool on) { on ? glEnable(feature) : glDisable(feature); }

}  // namespace

QuadBatch::QuadBatch()
    : program_({kVertexShader}, {kFragmentShader}), white_(1, 1, [](Bitmap& bitmap) { bitmap.At(0, 0) = kWhite; }) {
  // The vertex array remembers these attributes and their buffer, so `Flush` only has to bind it
  // and refill the buffer.
  glBindVertexArray(layout_);
  glBindBuffer(GL_ARRAY_BUFFER, buffer_);
  SetAttribute(0, 4, GL_FLOAT, sizeof(Vertex), offsetof(Vertex, corner.position));
  SetAttribute(1, 2, GL_FLOAT, sizeof(Vertex), offsetof(Vertex, corner.uv));
  SetAttribute(2, 4, GL_UNSIGNED_BYTE, sizeof(Vertex), offsetof(Vertex, color));
  SetAttribute(3, 3, GL_FLOAT, sizeof(Vertex), offsetof(Vertex, style));
}

Rect QuadBatch::Locate(const Sprite& sprite, float magnification) {
  constexpr float kLeastMagnification = 0.56F;  // Below this, smoothing begins to skip texels.
  int level = 0;
  // Each level stands for a halving: 0.2 doubles to 0.4 and then 0.8, which gives level 2 if the
  // atlas has that many.
  for (; level < Atlas::kLevelCount - 1 && magnification < kLeastMagnification; ++level) magnification *= 2;
  if (const std::optional<Rect> place = atlas_.Locate(sprite, level)) return *place;
  // Waiting triangles still point into the atlas, so they must be drawn before it is emptied.
  // Places handed out earlier no longer hold after this.
  Flush();
  atlas_.Empty();
  return atlas_.Locate(sprite, level).value_or(Rect{});
}

void QuadBatch::Add(std::initializer_list<Corner> corners, const Ink& ink) {
  const Bytes color = Premultiplied(ink.color);
  const Vec3 style(ink.sharpness, ink.threshold, ink.grey ? 1 : 0);
  // Fans out from the first corner: four corners give the triangles 0, 1, 2 and 0, 2, 3.
  for (const Corner* corner = corners.begin() + 2; corner < corners.end(); ++corner) {
    for (const Corner* used : {corners.begin(), corner - 1, corner}) vertices_.push_back({*used, color, style});
  }
}

void QuadBatch::SetDepthTest(bool test) {
  // The waiting triangles need the old setting, so the flush comes before the change.
  if (test != depth_test_) Flush();
  depth_test_ = test;
}

void QuadBatch::SetClip(const std::optional<Rect>& pixels) {
  Flush();
  clip_ = pixels;
}

void QuadBatch::Flush(GLuint texture) {
  if (vertices_.empty()) return;
  program_.Use();
  glBindTexture(GL_TEXTURE_2D, texture != 0 ? texture : atlas_.Texture());
  glBindVertexArray(layout_);
  Upload<Vertex>(GL_ARRAY_BUFFER, buffer_, vertices_, GL_STREAM_DRAW);
  glDisable(GL_CULL_FACE);
  glEnable(GL_BLEND);
  glBlendFunc(GL_ONE, GL_ONE_MINUS_SRC_ALPHA);
  // Blended triangles may be hidden by depth but write none, so they do not hide one another.
  glDepthMask(GL_FALSE);
  Switch(GL_DEPTH_TEST, depth_test_);
  Switch(GL_SCISSOR_TEST, clip_.has_value());
  if (clip_) {
    const glm::ivec2 corner = glm::round(clip_->min);
    // `glScissor` rejects negative sizes, so an inverted clip becomes an empty one.
    const glm::ivec2 size = glm::max(glm::round(clip_->Size()), 0.0F);
    glScissor(corner.x, corner.y, size.x, size.y);
  }
  glDrawArrays(GL_TRIANGLES, 0, static_cast<GLsizei>(vertices_.size()));
  // A scissor left on would also cut later clears and copies.
  glDisable(GL_SCISSOR_TEST);
  vertices_.clear();
  ++calls_;
}

}  // namespace engine::gl
