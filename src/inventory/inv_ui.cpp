/*
 * Runs the inventory form: builds its cells, keeps them and the buy button in step with the
 * inventory and the coins, and carries an item from cell to cell. A press on a cell starts a drag.
 * A drop, a release or the end of the drag passes a result to `Finish`, which either ends the drag
 * at once or starts a flight of the icon that ends it on landing. `drag` tells whether the item is
 * still held, while `dragCell` stays set until `EndDrag` restores the view.
 */
#include "inventory/inv_ui.h"

#include <fmt/core.h>

#include "core/game/game_c.h"
#include "core/routines/easings_helper.h"
#include "core/routines/extensions.h"
#include "core/save/sls.h"
#include "engine/platform/device.h"
#include "engine/ui/button.h"
#include "engine/ui/grid_layout.h"
#include "engine/ui/image.h"
#include "engine/ui/scroll_view.h"
#include "engine/ui/text.h"
#include "engine/ui/ui_rect.h"

namespace game {
namespace {

using engine::Clock;
using engine::PointerEvent;
using engine::Vec3;

constexpr int kWeightOffset = 4;
constexpr float kTrashPace = 2.5F;   // Whole flights a second,
constexpr float kTrashArrival = 5;   // of which the way to the bin takes one part in this many.
constexpr float kReturnPixels = 10;  // A way back of this length takes a second; a longer one, less.

}  // namespace

InvCell* InvUI::GetCell(Cell pos) const {
  const auto found = Cells.find(pos);
  return found == Cells.end() ? nullptr : found->second.Get();
}

void InvUI::AddRandomItem() {
  // Nothing is spent unless there is an empty cell and the price check, if set, passes.
  if (!CanBuy()) return;
  if (SpendPrice) SpendPrice();
  Inventory::Current().AddRandomItem();
}

engine::Vec2 InvUI::ScreenToCanvas(engine::Vec2 point) const {
  // On a screen 1000 pixels wide with a form 500 wide, x = 750 gives (0.75 - 0.5) * 500 = 125.
  return (point / engine::Screen::Size() - 0.5F) * Owner().Require<engine::UiRect>().Size();
}

void InvUI::InitInternal() {
  Inventory& inventory = Inventory::Current();
  WeightRandom = {inventory.Settings().SellItems, kWeightOffset};
  if (GameC::Instance) GameC::Instance->OnLevelStart.Add(*this, [this](int) { WeightRandom.ResetWeights(); });
  inventory.GetRandomItem = [form = engine::Ref(*this)] { return form->WeightRandom.GetRandom(true).value().Id; };
  BuildGrid();

  InvCell::AllCells().OnClickDown.Add(this, &InvUI::OnCellDown);
  InvCell::AllCells().OnDropDown.Add(this, &InvUI::OnCellDrop);
  InvCell::AllCells().OnClickUp.Add(this, &InvUI::OnCellUp);
  DragIcon->SetActive(false);
  CheckPrice = nullptr;
  SpendPrice = nullptr;
  BoxPrice->text.clear();
}

void InvUI::BuildGrid() {
  const InventorySettings& settings = Inventory::Current().Settings();
  Grid->spacing = settings.InventorySpasing;
  Grid->cell_size = engine::Vec2(settings.InventoryCellSize.x, settings.InventoryCellSize.y);
  Grid->columns = settings.InventorySize.x;

  Cells.clear();
  // The key comes from the slot's index, while the cell draws by its own `Pos`, so the two must
  // agree.
  for (int i = 0; i < std::ssize(SpecSlots); ++i) Cells[{Inventory::kSpecialColumn, i}] = SpecSlots[i];
  for (int y = 0; y < settings.InventorySize.y; ++y) {
    for (int x = 0; x < settings.InventorySize.x; ++x) {
      InvCell& cell = CellTemplate.SpawnUnder(Grid->Owner());
      cell.Pos = {x, y};
      cell.Owner().SetName(fmt::format("InvCell[{}]", cell.Pos.ToString()));
      cell.Init();
      Cells[cell.Pos] = cell;
    }
  }
}

void InvUI::ShowInternal() {
  UIForm::ShowInternal();
  // The form doesn't listen to the inventory while hidden, so the cells are redrawn here to catch
  // up.
  for (const auto& [pos, cell] : Cells) cell->UpdateView();
  Inventory::Current().OnInventoryChanged.Add(this, &InvUI::UpdateCell);
  UpdateCoins(SLS::Data().Game.Coins.Value());
  SLS::Data().Game.Coins.OnValueChanged.Add(this, &InvUI::UpdateCoins);
}

void InvUI::HideInternal() {
  UIForm::HideInternal();
  EndDrag();
  Inventory::Current().OnInventoryChanged.Remove(this, &InvUI::UpdateCell);
  // Raises no event, so the cells keep their old look until `ShowInternal` redraws them.
  Inventory::Current().SortInventorySilent();
  SLS::Data().Game.Coins.OnValueChanged.Remove(this, &InvUI::UpdateCoins);
}

void InvUI::UpdateCell(Cell pos, InventoryChangeMode mode) {
  if (InvCell* cell = GetCell(pos)) cell->AnimateCellChange(mode);
  // The change may have filled or freed the last empty cell.
  BuyButton->SetInteractable(CanBuy());
}

void InvUI::UpdateCoins(int coins) {
  Coins->SetNumber(coins);
  BuyButton->SetInteractable(CanBuy());
}

bool InvUI::CanBuy() const {
  return (!CheckPrice || CheckPrice()) && Inventory::Current().GetEmptyCell() != Inventory::NullCell;
}

void InvUI::OnCellDown(InvCell& cell, const PointerEvent& event) {
  // The last item's flight ends here, or its end would cut this drag short.
  flight_.Stop();
  EndDrag();
  const Inventory& inventory = Inventory::Current();
  // The trash slot is ruled out first, since `IsCellEmpty` throws for it. A special slot's default
  // item can't be picked up.
  if (cell.Pos == Inventory::TrashSlot || inventory.IsCellEmpty(cell.Pos) || inventory.IsDefaultItem(cell.Pos)) return;

  ScrollRect->SetEnabled(false);
  drag = true;
  dragCell = cell;
  DragIcon->sprite = cell.Icon->sprite;
  DragIcon->SetActive(true);
  // Puts the icon under the pointer at once; it needs `drag` to be set already.
  WhenDragged(event);
  cell.HideItem();
  for (const Cell pos : inventory.GetPossibleMergeItems(cell.Pos)) {
    if (InvCell* partner = GetCell(pos)) partner->SetSelected(true);
  }
}

void InvUI::WhenDragged(const PointerEvent& event) {
  if (!drag) return;
  auto& icon = DragIcon->Owner().Require<engine::UiRect>();
  icon.SetAnchoredPosition(CanvasExtensions::ScreenPointToAnchoredPosition(icon, event.position));
}

void InvUI::OnCellDrop(InvCell& cell, const PointerEvent& /*event*/) {
  if (drag) Finish(Inventory::Current().MoveItem(dragCell->Pos, cell.Pos));
}

void InvUI::OnCellUp(InvCell& /*cell*/, const PointerEvent& event) {
  // A release after dragging is left to the drop and drag-end handlers.
  if (!event.dragged) Finish(MoveResult::Cancel);
}

void InvUI::Finish(MoveResult result) {
  // Clearing `drag` lets only the first result count, so a cancel at the end of a drag has no
  // effect once a drop has settled it.
  if (!std::exchange(drag, false)) return;
  if (result == MoveResult::Move || result == MoveResult::Merge) return EndDrag();
  flight_ = StartRoutine(result == MoveResult::Trash ? FlyToTrash() : FlyBack());
}

engine::Routine InvUI::FlyToTrash() {
  TrashCell->PlayAnimation("Trash");
  const Vec3 start = DragIcon->Position();
  for (float t = 0; t < 1; t += kTrashPace * Clock::Delta()) {
    // At 2.5 flights a second the whole takes 0.4 s. The factor reaches 1 at t = 0.2, after 0.08
    // s, and the icon goes on shrinking.
    DragIcon->Owner().SetPosition(engine::Lerp(start, TrashCell->Position(), kTrashArrival * t));
    DragIcon->Owner().SetLocalScale({1 - t, 1 - t, 1});
    co_await engine::NextFrame{};
  }
  EndDrag();
}

engine::Routine InvUI::FlyBack() {
  const Vec3 start = DragIcon->Position();
  const Vec3 end = dragCell->Icon->Position();
  const float distance = engine::Distance(start, end);
  // A distance of 100 takes 0.1 s. With a distance of 0 `t` would never grow, so the loop is
  // skipped.
  for (float t = 0; t < 1 && distance > 0; t += Clock::Delta() * distance / kReturnPixels) {
    DragIcon->Owner().SetPosition(engine::Lerp(start, end, EasingsHelper::easeOutBounce(t)));
    co_await engine::NextFrame{};
  }
  EndDrag();
}

void InvUI::EndDrag() {
  // A repeated call finds no cell and does nothing.
  if (!dragCell) return;
  // The source cell shows what the inventory now holds there: the same item after a cancel, or
  // whatever a move left behind.
  std::exchange(dragCell, nullptr)->UpdateView();
  drag = false;
  ScrollRect->SetEnabled(true);
  DragIcon->SetActive(false);
  DragIcon->Owner().SetLocalScale(1);
  for (const auto& [pos, cell] : Cells) cell->SetSelected(false);
}

}  // namespace game
