#pragma once

#include "engine/scene/listed.h"
#include "engine/ui/ui_rect.h"

namespace engine {

/// The root of a tree of elements that covers the screen. It is at least 1080 by 1920 units, and longer on one side
/// when the screen has another shape. Later children lie on top of earlier ones.
class Canvas : public Listed<Canvas> {
 public:
  static constexpr Vec2 kReferenceSize{1080, 1920};

  /// Adds a child object with a rectangle and a canvas. The parent must stand at the origin, unscaled.
  static Canvas& Create(Object& parent, std::string name, int order = 0);

  /// The live canvases from the bottom to the top.
  static std::vector<Canvas*> InOrder();

  /// The topmost element that takes the pointer at a screen point, or null.
  static Object* ElementAt(Vec2 screen_point);

  /// The topmost element at a screen point that takes drags, whatever lies above it but for what is within
  /// `passed`, or null.
  static Object* DraggableAt(Vec2 screen_point, const Object* passed);

  /// In canvas units.
  Vec2 Size() const { return Owner().Require<UiRect>().Size(); }

  /// Pixels per canvas unit.
  float Scale() const { return Owner().LocalScale().x; }

  int order = 0;

 private:
  void WhenCreated() override;
  void FitScreen();
};

/// The root of a tree of elements that stands in the world, such as a label or a bar. It takes no pointer.
/// Unless it is a billboard it lies in its object's xy plane and reads correctly from the -z side.
class WorldCanvas : public Listed<WorldCanvas> {
 public:
  /// The length of one canvas unit in the object's space. The default makes elements about as large as on the
  /// screen canvas, when seen from the level's camera.
  float unit = 0.025F;

  /// How far its elements reach from the object, in canvas units. Farther out of view than this, it is not drawn.
  float reach = 300;

  /// Drawn upright and parallel to the screen, however its object is turned.
  bool billboard = true;

  /// Nothing in the scene hides it.
  bool on_top = true;

  /// Applies to all its elements.
  float opacity = 1;
};

}  // namespace engine
