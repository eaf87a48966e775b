#pragma once

#include <functional>
#include <vector>

#include "engine/graphics/camera.h"
#include "engine/graphics/gl/element_painter.h"
#include "engine/ui/ui_rect.h"

namespace engine::gl {

/// Draws the trees of elements into the bound target.
class CanvasPass {
 public:
  /// Draws what an inset camera sees into a texture of that size, and binds the former target again.
  using InsetDrawer = std::function<GLuint(const Camera&, glm::ivec2)>;

  explicit CanvasPass(QuadBatch& batch) : batch_(batch) {}

  void DrawInWorld(const Camera& camera, Vec2 target_size);
  void DrawOnScreen(InsetDrawer draw_inset);

  /// Paints one letter, or one picture of a screen, that has not been shown yet. False when none is left.
  bool PaintAhead();

 private:
  /// `state` holds the element's own transform already.
  void DrawTree(const Object& element, ElementState state);
  void DrawGraphics(const UiRect& rect, const ElementState& state);

  QuadBatch& batch_;
  Font font_;
  InsetDrawer draw_inset_;  // Set while it draws on the screen.
  char32_t letter_ahead_ = U'!';
  std::vector<Sprite> sprites_ahead_;
};

}  // namespace engine::gl
