/*
 * Turns pointer actions into press, drag, drop and click events for components. The press settles
 * who hears the rest: `pressed_` gets the release and the click, `dragged_` the drags. If nothing
 * took drags, `passer_` remembers that the drag may go to something beneath. `event_` carries the
 * positions from one action to the next.
 */
#include "engine/ui/pointer_router.h"

#include <utility>

#include "engine/ui/canvas.h"

namespace engine {
namespace {

template <class Handler>
Component* FindHandler(const Object* element) {
  for (; element; element = element->Parent()) {
    for (const auto& component : element->Components()) {
      // The handler types are not components, so this casts across to the other base and returns
      // the component, whose liveness can be checked later.
      if (component->IsLive() && dynamic_cast<Handler*>(component.get())) return component.get();
    }
  }
  return nullptr;
}

/// The nearest element that passes drags on, from `element` up.
Object* PasserOf(Object* element) {
  for (; element; element = element->Parent()) {
    if (const UiRect* rect = element->Get<UiRect>(); rect && rect->passes_drags) return element;
  }
  return nullptr;
}

/// How far a press must travel, in canvas units, before a drag that nothing took passes on.
constexpr float kPassThreshold = 20;

template <class Handler>
void Send(Ref<Component> target, void (Handler::*hook)(const PointerEvent&), const PointerEvent& event) {
  // Null when nothing took the event. The target is also checked each time because an earlier hook
  // may have switched it off or removed it.
  if (!target || !target->IsLive()) return;
  Guard(target.Get(), [&] { (dynamic_cast<Handler&>(*target).*hook)(event); });
}

}  // namespace

PointerRouter::PointerRouter() { Pointer::OnAction().Add(this, &PointerRouter::Route); }

void PointerRouter::Route(PointerAction action) {
  // Must come before the position is overwritten.
  event_.delta = Pointer::Position() - event_.position;
  event_.position = Pointer::Position();
  switch (action) {
    case PointerAction::kPress:
      return Press();
    case PointerAction::kMove:
      return Move();
    case PointerAction::kRelease:
      return Release();
  }
}

void PointerRouter::Press() {
  // Starts afresh, with no delta and `dragged` false.
  event_ = {.position = event_.position, .press_position = event_.position};
  const Ref<Object> hit = Canvas::ElementAt(event_.position);
  pressed_ = FindHandler<PressHandler>(hit.Get());
  Send(pressed_, &PressHandler::WhenPressed, event_);
  // Looked up after the press, which may have switched a scroll view off to have the drag go past it.
  dragged_ = FindHandler<DragHandler>(hit.Get());
  passer_ = dragged_ ? nullptr : PasserOf(hit.Get());
}

void PointerRouter::PassDragOn() {
  const Canvas* canvas = passer_->GetInParents<Canvas>();
  // From canvas units to pixels: at a scale of 0.5 the pointer must travel 10 pixels.
  const float threshold = kPassThreshold * (canvas ? canvas->Scale() : 1);
  if (glm::distance(event_.position, event_.press_position) < threshold) return;
  // Cleared whether or not a taker is found, so a press tries this once.
  const Ref<Object> passer = std::exchange(passer_, nullptr);
  // Searches where the press began, not where the pointer has got to.
  Object* beneath = Canvas::DraggableAt(event_.press_position, passer.Get());
  const Ref<Component> taker = FindHandler<DragHandler>(beneath);
  if (!taker) return;
  // The first handler is let go without a click. The one beneath then gets a press at the original
  // point, so it sees the gesture as if it had been its own from the start.
  Send(pressed_, &PressHandler::WhenReleased, event_);
  pressed_ = FindHandler<PressHandler>(beneath);
  PointerEvent press = event_;
  press.position = event_.press_position;
  Send(pressed_, &PressHandler::WhenPressed, press);
  dragged_ = taker;
}

void PointerRouter::Move() {
  if (!dragged_ && passer_) PassDragOn();
  if (!dragged_) return;
  // The threshold counts until the drag has begun; after that, coming back near the start does not
  // end it.
  if (!event_.dragged) {
    const float scale = dragged_->Owner().GetInParents<Canvas>()->Scale();
    const float threshold = dynamic_cast<DragHandler&>(*dragged_).DragThreshold() * scale;
    if (glm::distance(event_.position, event_.press_position) < threshold) return;
    event_.dragged = true;
  }
  Send(dragged_, &DragHandler::WhenDragged, event_);
}

void PointerRouter::Release() {
  // The state is cleared and the element looked up before any hook runs, as a hook may change what
  // lies under the pointer.
  passer_ = nullptr;
  const Ref<Component> pressed = std::exchange(pressed_, nullptr);
  const Ref<Component> dragged = std::exchange(dragged_, nullptr);
  const Ref<Object> hit = Canvas::ElementAt(event_.position);
  Send(pressed, &PressHandler::WhenReleased, event_);
  if (event_.dragged) {
    Send(FindHandler<DropHandler>(hit.Get()), &DropHandler::WhenDropped, event_);
    Send(dragged, &DragHandler::WhenDragEnded, event_);
  } else if (pressed.Get() == FindHandler<PressHandler>(hit.Get())) {
    // Handlers are compared, not elements, so pressing one child of a button and letting go over
    // another still clicks. If both are null, `Send` does nothing.
    Send(pressed, &PressHandler::WhenClicked, event_);
  }
}

}  // namespace engine
