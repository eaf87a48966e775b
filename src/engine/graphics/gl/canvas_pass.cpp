/*
 * Walks the element trees of canvases and hands their graphics to a shared batch. Canvases in the
 * world are culled, sorted and drawn through a camera; those on the screen use a projection in
 * pixels. Each element passes its transform, opacity and greying down by value, so siblings do not
 * affect one another. Between frames, letters and pictures can be prepared one at a time, ahead of
 * being shown.
 */
#include "engine/graphics/gl/canvas_pass.h"

#include <glm/gtc/matrix_transform.hpp>

#include "engine/graphics/gl/culling.h"
#include "engine/platform/device.h"
#include "engine/ui/camera_view.h"
#include "engine/ui/canvas.h"

namespace engine::gl {
namespace {

// Elements are flat, so their z scale does not count.
float FlatScale(Vec3 scale) { return std::max(std::abs(scale.x), std::abs(scale.y)); }

ElementState Transformed(ElementState state, const Transform& transform) {
  state.projection *= transform.Matrix();
  state.magnification *= FlatScale(transform.scale);
  return state;
}

Rect Overlap(Rect rect, const std::optional<Rect>& other) {
  return other ? Rect{glm::max(rect.min, other->min), glm::min(rect.max, other->max)} : rect;
}

}  // namespace

void CanvasPass::DrawInWorld(const Camera& camera, Vec2 target_size) {
  const Mat4 view_projection = camera.ViewProjection(Screen::Aspect());
  const Frustum view = FrustumOf(view_projection);
  std::vector<const WorldCanvas*> seen;
  for (const WorldCanvas* canvas : WorldCanvas::AllLive()) {
    const Transform& pose = canvas->Owner().World();
    const float radius = canvas->reach * canvas->unit * FlatScale(pose.scale);
    if (camera.layers.Contains(canvas->Owner().GetLayer()) && Reaches(view, pose.position, radius))
      seen.push_back(canvas);
  }
  std::ranges::sort(seen, {}, [&](const WorldCanvas* canvas) {
    // Blending needs the farthest canvas drawn first. Those on top come after all others, and the
    // serial settles equal distances.
    return std::tuple(canvas->on_top, -Distance(canvas->Position(), camera.Position()), canvas->Serial());
  });

  for (const WorldCanvas* canvas : seen) {
    Transform pose = canvas->Owner().World();
    const Vec3 foot = camera.WorldToViewport(pose.position);
    if (foot.z < camera.near_distance) continue;
    // One unit along the camera's up, as a share of the view's height: 0.05 on a target 1080 high
    // makes 54 pixels per unit. Using the camera's up keeps a tilted canvas from counting as
    // smaller.
    const float step = camera.WorldToViewport(pose.position + camera.Owner().Up()).y - foot.y;
    pose.scale *= canvas->unit;
    if (canvas->billboard) pose.rotation = camera.Rotation();
    batch_.SetDepthTest(!canvas->on_top);
    DrawTree(canvas->Owner(), Transformed({view_projection, step * target_size.y, canvas->opacity}, pose));
  }
  batch_.Flush();
}

void CanvasPass::DrawOnScreen(InsetDrawer draw_inset) {
  // While this is set, `DrawTree` clips and `DrawGraphics` draws camera views; canvases in the
  // world do neither.
  draw_inset_ = std::move(draw_inset);
  Mat4 pixels = glm::ortho(0.0F, Screen::Size().x, 0.0F, Screen::Size().y);
  pixels[2][2] = 0;  // Depth means nothing here, and must not get an element cut off.
  batch_.SetDepthTest(false);
  for (const Canvas* canvas : Canvas::InOrder())
    DrawTree(canvas->Owner(), Transformed({pixels}, canvas->Owner().World()));
  batch_.Flush();
  draw_inset_ = nullptr;
}

bool CanvasPass::PaintAhead() {
  while (letter_ahead_ <= U'z') {
    const Sprite& picture = font_.GlyphOf(letter_ahead_++).picture;
    if (picture && batch_.Prepare(picture)) return true;
  }
  // Once the list has run empty it is gathered anew, so pictures of canvases that appear later are
  // found even after a false.
  if (sprites_ahead_.empty()) {
    for (const Canvas* canvas : Canvas::InOrder()) {
      for (const Image* image : canvas->Owner().GetAllInTree<Image>()) {
        if (image->sprite) sprites_ahead_.push_back(image->sprite);
      }
    }
  }
  for (; !sprites_ahead_.empty(); sprites_ahead_.pop_back()) {
    // A sprite that has just been prepared stays in the list; the next call drops it when there is
    // nothing left to prepare.
    if (batch_.Prepare(sprites_ahead_.back())) return true;
  }
  return false;
}

void CanvasPass::DrawTree(const Object& element, ElementState state) {
  const UiRect* rect = element.Get<UiRect>();
  if (rect) {
    if (rect->drawn_scale != 1) state = Transformed(state, {.scale = Vec3(rect->drawn_scale)});
    state.opacity *= rect->opacity;
    state.grey |= rect->greyed;
  }
  // Descendants only multiply these further, so the whole tree can be skipped.
  if (state.opacity <= 0 || state.magnification <= 0) return;
  // Comes before the children, so that they lie on top, and before the clip, which applies to the
  // children alone.
  if (rect) DrawGraphics(*rect, state);

  const bool clips = rect && rect->clips && draw_inset_;
  const std::optional<Rect> outer = batch_.Clip();
  // Nested clips can only narrow the outer one, which is put back after the children.
  if (clips) batch_.SetClip(Overlap(rect->ScreenRect(), outer));
  for (const auto& child : element.Children()) {
    if (child->IsActive()) DrawTree(*child, Transformed(state, child->Local()));
  }
  if (clips) batch_.SetClip(outer);
}

void CanvasPass::DrawGraphics(const UiRect& rect, const ElementState& state) {
  ElementPainter painter(batch_, state, rect.LocalRect());
  for (const auto& component : rect.Owner().Components()) {
    // Components paint in their order in the object, later ones over earlier ones.
    const auto* graphic = dynamic_cast<const Graphic*>(component.get());
    if (!graphic || !graphic->IsEnabled() || graphic->color.a <= 0) continue;
    if (const auto* image = dynamic_cast<const Image*>(graphic)) painter.Paint(*image);
    if (const auto* text = dynamic_cast<const Text*>(graphic)) painter.Paint(*text, font_);

    const auto* view = dynamic_cast<const CameraView*>(graphic);
    if (!view || !view->camera || !view->camera->IsLive() || !draw_inset_) continue;
    // What waits lies beneath the view and belongs to the current target, so it has to be drawn
    // before the inset binds its own. `PaintTexture` needs an empty batch as well.
    batch_.Flush();
    // Sized by the canvas alone, so that an element that pops up does not need a new target in every frame.
    const Vec2 size = glm::max(glm::round(rect.Size() * rect.Owner().GetInParents<Canvas>()->Scale()), 1.0F);
    painter.PaintTexture(draw_inset_(*view->camera, size), view->color);
  }
}

}  // namespace engine::gl
