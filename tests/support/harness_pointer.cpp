/*
 * Turns what a thumb does into pointer events, and runs a frame after each so that the game meets
 * them one by one.
 */
#include "engine/platform/device.h"
#include "engine/platform/pointer.h"
#include "engine/ui/canvas.h"
#include "support/harness.h"

namespace support {

using engine::Pointer;
using engine::PointerAction;
using engine::Vec2;

void Harness::Press(Vec2 point) {
  Pointer::Feed(PointerAction::kPress, point);
  Step();
}

void Harness::MovePointer(Vec2 point) {
  Pointer::Feed(PointerAction::kMove, point);
  Step();
}

void Harness::Release() {
  Pointer::Feed(PointerAction::kRelease, Pointer::Position());
  Step();
}

void Harness::Tap(Vec2 point) {
  Press(point);
  Release();
}

void Harness::Drag(Vec2 from, Vec2 to) {
  Press(from);
  // The stop halfway spreads the motion over two frames instead of one jump.
  MovePointer((from + to) / 2.0F);
  MovePointer(to);
  Release();
}

bool Harness::Click(const engine::Object& element) {
  if (!IsReachable(element)) return false;
  Tap(MiddleOf(element));
  return true;
}

Vec2 Harness::MiddleOf(const engine::Object& element) {
  return element.Require<engine::UiRect>().ScreenRect().Center();
}

bool Harness::IsReachable(const engine::Object& element) {
  const Vec2 middle = MiddleOf(element);
  if (!engine::Rect{{}, engine::Screen::Size()}.Contains(middle)) return false;
  // The element hit may be a child of the wanted one, such as a label on a button, so its parents
  // are searched. Running out of them means that something else covers the middle.
  const engine::Object* hit = engine::Canvas::ElementAt(middle);
  while (hit && hit != &element) hit = hit->Parent();
  return hit != nullptr;
}

}  // namespace support
