/*
 * Draws each frame into an off-screen picture, which can then be shown or read back. The main
 * camera's world is drawn first, at a size and sample count set by the quality level, and copied
 * into the picture. Canvases go on top at full size, and may call back for insets, which are small
 * scenes with their own cameras. The targets are kept between frames.
 */
#include "engine/graphics/renderer.h"

#include "engine/graphics/gl/canvas_pass.h"
#include "engine/graphics/gl/line_pass.h"
#include "engine/graphics/gl/scene_pass.h"
#include "engine/graphics/quality.h"
#include "engine/platform/device.h"
#include "engine/ui/camera_view.h"
#include "engine/ui/canvas.h"

namespace engine {
namespace {

struct Preset {
  int samples;
  int shadow_size;
  float most_pixels;  // A larger scene is drawn at this many and enlarged.
};

// Indexed by quality level, from lowest to highest.
constexpr std::array<Preset, Quality::kHighest + 1> kPresets{{
    {0, 512, 0.53e6F},
    {0, 768, 1.0e6F},
    {0, 1024, 2.1e6F},
    {4, 1024, 4.2e6F},
    {4, 1536, 8.4e6F},
}};

glm::ivec2 LimitedTo(Vec2 size, float most_pixels) {
  // Both sides shrink by the square root of the excess: 1920 by 1080 held to 1.0e6 pixels is
  // scaled by 0.694 to 1333 by 750. The lower bound of 1 keeps a very thin or empty size drawable.
  return glm::max(glm::round(size * std::min(1.0F, std::sqrt(most_pixels / (size.x * size.y)))), 1.0F);
}

}  // namespace

struct Renderer::Parts {
  void DrawWorld(const Camera& camera, const Preset& preset);
  GLuint DrawInset(const Camera& camera, glm::ivec2 size, const Preset& preset);

  gl::Target picture;
  gl::Target world;
  gl::Target small_picture;
  gl::Target inset_world;
  gl::Target inset_picture;
  gl::ScenePass scene;
  // Must stand before canvases, which is built from it.
  gl::QuadBatch quads;
  gl::CanvasPass canvases{quads};
};

void Renderer::Parts::DrawWorld(const Camera& camera, const Preset& preset) {
  world.Shape(LimitedTo(Screen::Size(), preset.most_pixels), preset.samples, /*with_depth=*/true);
  scene.Draw(camera, world, preset.shadow_size);
  gl::DrawLines(camera, quads);
  canvases.DrawInWorld(camera, world.Size());
  // At level 3, 1920 by 1080 is under the limit and is copied straight over, while 3840 by 2160
  // exceeds it and takes the two steps below.
  if (world.Size() == picture.Size() || preset.samples == 0) return world.CopyTo(picture);
  // Samples can be merged only at their own size.
  small_picture.Shape(world.Size());
  world.CopyTo(small_picture);
  small_picture.CopyTo(picture);
}

// The insets share one pair of targets, so the returned texture holds this picture only until the
// next inset is drawn.
GLuint Renderer::Parts::DrawInset(const Camera& camera, glm::ivec2 size, const Preset& preset) {
  inset_world.Shape(size, preset.samples, /*with_depth=*/true);
  inset_picture.Shape(size);
  scene.Draw(camera, inset_world, /*shadow_size=*/0);
  inset_world.CopyTo(inset_picture);
  // This runs in the middle of DrawOnScreen, whose further drawing belongs in the picture.
  picture.Bind();
  return inset_picture.Texture();
}

Renderer::Renderer() : parts_(std::make_unique<Parts>()) {}
// Defined here because unique_ptr can delete Parts only where the type is complete.
Renderer::~Renderer() = default;

FrameStats Renderer::Draw() {
  Parts& parts = *parts_;
  const Preset& preset = kPresets[Quality::Level()];
  parts.picture.Shape({Screen::Width(), Screen::Height()});
  if (const Camera* camera = Camera::Main()) {
    parts.DrawWorld(*camera, preset);
  } else {
    parts.picture.Clear(kBlack);
  }
  parts.picture.Bind();
  parts.canvases.DrawOnScreen(
      [&](const Camera& camera, glm::ivec2 size) { return parts.DrawInset(camera, size, preset); });

  // Taken after the canvases, so that meshes in insets count as well.
  FrameStats stats = parts.scene.TakeStats();
  stats.canvas_calls = parts.quads.TakeCallCount();
  return stats;
}

bool Renderer::PaintAhead() { return parts_->canvases.PaintAhead(); }

void Renderer::Present() const { parts_->picture.CopyToSurface(); }

void Renderer::Finish() const { glFinish(); }

Bitmap Renderer::ReadPicture() const {
  const glm::ivec2 size = parts_->picture.Size();
  std::vector<gl::Bytes> texels(size.x * size.y);
  parts_->picture.Bind();
  // OpenGL returns the bottom row first, and the bitmap keeps that order.
  glReadPixels(0, 0, size.x, size.y, GL_RGBA, GL_UNSIGNED_BYTE, texels.data());

  Bitmap bitmap(size.x, size.y);
  for (int i = 0; i < size.x * size.y; ++i) {
    const Vec4 texel = Vec4(texels[i]) / 255.0F;
    bitmap.At(i % size.x, i / size.x) = {texel.r, texel.g, texel.b};
  }
  return bitmap;
}

}  // namespace engine
