#pragma once

#include "engine/scene/event.h"
#include "engine/scene/listed.h"
#include "engine/ui/pointer_events.h"

namespace engine {

/// Makes its element, with all that is in it, give under the thumb and raise an event when clicked. Its background
/// is the `Image` on the same object.
class Button : public Listed<Button>, public PressHandler {
 public:
  /// A button that is not interactable is greyed out. It still keeps the pointer from what lies beneath.
  bool IsInteractable() const { return interactable_; }
  void SetInteractable(bool interactable);

  Event<> OnClick;
  Event<> OnRefused;  // Clicked while it is not interactable, for a button that should say why.

 private:
  void WhenDisabled() override;
  void EachFrame() override;
  void WhenPressed(const PointerEvent& event) override;
  void WhenReleased(const PointerEvent& event) override;
  void WhenClicked(const PointerEvent& event) override;

  bool interactable_ = true;
  bool held_ = false;
  float give_ = 0;  // From 0 at rest to 1 pressed in.
};

}  // namespace engine
