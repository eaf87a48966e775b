/*
 * Finds the element under a screen point that takes the pointer or a drag, and fits canvases to
 * the screen. Both searches go from the top canvas down and, within a tree, from the last child to
 * the first, so the first hit is the one that lies on top.
 */
#include "engine/ui/canvas.h"

#include <ranges>

#include "engine/platform/device.h"
#include "engine/ui/pointer_events.h"
#include "engine/ui/pointer_router.h"

namespace engine {
namespace {

using Takes = bool (*)(const Object& element, const UiRect& rect);

/// The topmost element under the point that `takes` the pointer, looking through all else and past `passed`.
Object* TopmostIn(Object& element, Vec2 point, Takes takes, const Object* passed = nullptr) {
  if (!element.IsActive() || &element == passed) return nullptr;
  const UiRect* rect = element.Get<UiRect>();
  const bool inside = rect && rect->ContainsScreenPoint(point);
  // A clipping element hides its children outside itself, so they cannot be hit there. Without
  // `clips` a child that sticks out of its parent still can.
  if (rect && rect->clips && !inside) return nullptr;
  for (const auto& child : element.Children() | std::views::reverse) {
    if (Object* hit = TopmostIn(*child, point, takes, passed)) return hit;
  }
  // Tested after the children because they lie on top of it. An object without a rectangle is not
  // hit itself, though its children may be.
  return inside && takes(element, *rect) ? &element : nullptr;
}

bool TakesPointer(const Object& element, const UiRect& rect) {
  return rect.blocks_pointer || element.Get<PressHandler>() || element.Get<DragHandler>();
}

bool TakesDrags(const Object& element, const UiRect& /*rect*/) { return element.Get<DragHandler>() != nullptr; }

}  // namespace

Canvas& Canvas::Create(Object& parent, std::string name, int order) {
  Canvas& canvas =
      UiRect::Create(parent, std::move(name), Placement::Centered({}, kReferenceSize)).Owner().Add<Canvas>();
  canvas.order = order;
  return canvas;
}

std::vector<Canvas*> Canvas::InOrder() {
  std::vector<Canvas*> canvases = AllLive();
  // The sort is not stable, so the serial number settles equal orders the same way on each call.
  std::ranges::sort(canvases, {}, [](const Canvas* canvas) { return std::pair(canvas->order, canvas->Serial()); });
  return canvases;
}

Object* Canvas::ElementAt(Vec2 screen_point) {
  const std::vector<Canvas*> canvases = InOrder();
  for (const Canvas* canvas : canvases | std::views::reverse) {
    if (Object* hit = TopmostIn(canvas->Owner(), screen_point, TakesPointer)) return hit;
  }
  return nullptr;
}

Object* Canvas::DraggableAt(Vec2 screen_point, const Object* passed) {
  const std::vector<Canvas*> canvases = InOrder();
  for (const Canvas* canvas : canvases | std::views::reverse) {
    if (Object* hit = TopmostIn(canvas->Owner(), screen_point, TakesDrags, passed)) return hit;
  }
  return nullptr;
}

void Canvas::WhenCreated() {
  Engine::Current().Use<PointerRouter>();
  Screen::OnResized().Add(this, &Canvas::FitScreen);
  // The event tells only of later changes, so the first fit is made here.
  FitScreen();
}

void Canvas::FitScreen() {
  const Vec2 screen = Screen::Size();
  // The smaller ratio keeps both sides at or above the reference. A screen of 540 by 1200 pixels
  // gives min(0.5, 0.625) = 0.5, hence a canvas of 1080 by 2400 units.
  const float scale = std::min(screen.x / kReferenceSize.x, screen.y / kReferenceSize.y);
  Owner().Require<UiRect>().Place(Placement::Centered(screen / 2.0F, screen / scale));
  Owner().SetLocalScale(scale);
}

}  // namespace engine
