#pragma once

#include <map>

#include "engine/scene/template.h"
#include "inventory/inv_cell.h"
#include "inventory/weight_random.h"

namespace engine {
class Button;
class GridLayout;
class ScrollView;
}  // namespace engine

namespace game {

/// Shows the inventory, lets items be dragged from cell to cell, and sells random ones. Hiding it sorts the items.
class InvUI : public UIForm, public engine::PressHandler, public engine::DragHandler, public engine::DropHandler {
 public:
  engine::Ref<engine::GridLayout> Grid;
  engine::Ref<engine::ScrollView> ScrollRect;
  engine::Template<InvCell> CellTemplate;
  std::vector<engine::Ref<InvCell>> SpecSlots;  // In the order of the settings' slots.
  engine::Ref<InvCell> TrashCell;
  engine::Ref<engine::Image> DragIcon;
  engine::Ref<engine::Button> BuyButton;
  engine::Ref<engine::Text> Coins, BoxPrice;

  /// Set them after `Init`; without them a purchase is free.
  std::function<bool()> CheckPrice;
  std::function<void()> SpendPrice;

  /// Null for a cell without a view.
  InvCell* GetCell(Cell pos) const;

  void AddRandomItem();
  void OnCloseClick() { Close(); }

  /// Measured from the middle of the form.
  engine::Vec2 ScreenToCanvas(engine::Vec2 point) const;

 private:
  void InitInternal() override;
  void ShowInternal() override;
  void HideInternal() override;
  void WhenReleased(const engine::PointerEvent& /*event*/) override { Finish(MoveResult::Cancel); }
  void WhenDropped(const engine::PointerEvent& /*event*/) override { Finish(MoveResult::Cancel); }
  void WhenDragEnded(const engine::PointerEvent& /*event*/) override { Finish(MoveResult::Cancel); }
  void WhenDragged(const engine::PointerEvent& event) override;

  void BuildGrid();
  void UpdateCell(Cell pos, InventoryChangeMode mode);
  void UpdateCoins(int coins);
  bool CanBuy() const;

  void OnCellDown(InvCell& cell, const engine::PointerEvent& event);
  void OnCellDrop(InvCell& cell, const engine::PointerEvent& event);
  void OnCellUp(InvCell& cell, const engine::PointerEvent& event);

  /// Does nothing unless an item is held.
  void Finish(MoveResult result);
  engine::Routine FlyToTrash();
  engine::Routine FlyBack();
  void EndDrag();

  std::map<Cell, engine::Ref<InvCell>> Cells;
  game::WeightRandom<InventoryItemId> WeightRandom;
  bool drag = false;              // An item is held.
  engine::Ref<InvCell> dragCell;  // Stays set while the icon of an item that was let go still flies.
  engine::RoutineHandle flight_;
};

}  // namespace game
