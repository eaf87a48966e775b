#pragma once

#include "core/forms/ui_form.h"
#include "engine/ui/pointer_events.h"
#include "inventory/inventory.h"

namespace engine {
class Animator;
class Image;
class Text;
}  // namespace engine

namespace game {

/// The view of one cell of the inventory.
class InvCell : public UIForm, public engine::PressHandler, public engine::DropHandler {
 public:
  /// Shared by all cells.
  struct Events : engine::System {
    engine::Event<InvCell&, const engine::PointerEvent&> OnClickDown, OnClickUp, OnDropDown;
  };
  static Events& AllCells() { return engine::Engine::Current().Use<Events>(); }

  Cell Pos;
  engine::Ref<engine::Image> Icon;
  engine::Ref<engine::Text> CountText;
  engine::Ref<engine::Animator> Animator;

  /// Marks it as something that the dragged item merges with.
  bool Selected() const { return _selected; }
  void SetSelected(bool selected);

  void UpdateView();
  void HideItem();
  void AnimateCellChange(InventoryChangeMode mode);
  void PlayAnimation(std::string_view trigger);
  std::string ToString() const;

 private:
  void InitInternal() override;
  void WhenPressed(const engine::PointerEvent& event) override { AllCells().OnClickDown.Raise(*this, event); }
  void WhenReleased(const engine::PointerEvent& event) override { AllCells().OnClickUp.Raise(*this, event); }
  void WhenDropped(const engine::PointerEvent& event) override { AllCells().OnDropDown.Raise(*this, event); }

  bool _selected = false;
};

}  // namespace game
