/*
 * Builds a small scene around the inventory: a backdrop, a button that opens the backpack, and the
 * backpack's form. The code here only makes the objects and hands them to the fields of InvUI,
 * InvCell and InventoryDemo, which hold the behaviour. Fixed slots and grid cells are furnished by
 * the same function, so both answer to the same animations.
 */
#include "inventory/inventory_demo.h"

#include "content/art/icons.h"
#include "content/art/inventory_icons.h"
#include "content/art/theme.h"
#include "content/game.h"
#include "core/save/save_load_system.h"
#include "engine/animation/animator.h"
#include "engine/scene/scenes.h"
#include "engine/ui/grid_layout.h"
#include "engine/ui/scroll_view.h"
#include "inventory/inv_ui.h"

namespace content {
namespace {

using engine::Clip;
using engine::kOne;
using ui::At;
namespace anchor = engine::anchor;

constexpr const char* kSceneName = "InventoryDemo";
constexpr float kSlotSide = 220;

// Runs from `from` through `peak` at half time to full size. Ending at kOne matters, since the
// item would otherwise be left too large or too small.
Clip Pop(float from, float peak) {
  return Clip::Once(0.3F).Scale("item", {{0, Vec3(from)}, {0.5F, Vec3(peak)}, {1, kOne}});
}

// One repertoire serves all cells. The glow follows "Selected" on the first layer and the item's
// moves are triggered on the second, so a cell can pop while it stays selected. The clips find
// their targets by name, so "glow" and "item" must match the groups made in FurnishCell. Without a
// fade, "Place" really does start from nothing.
engine::SharedRepertoire CellMoves() {
  const engine::Playback at_once{.fade = 0};
  static const engine::SharedRepertoire moves =
      engine::Repertoire()
          .When("Selected", 1, Clip::Loop(0.6F).Scale("glow", {{0, kOne}, {0.5F, Vec3(0.9F)}}))
          .Otherwise(Clip::Loop(1).Scale("glow", {{0, engine::kZero}}), at_once)
          .NextLayer()
          .OnTrigger("Add", Pop(1, 1.3F), at_once)
          .OnTrigger("Place", Pop(0, 1.2F), at_once)
          .OnTrigger("Consume", Pop(1, 0.7F), at_once)
          .OnTrigger("Merge", Pop(0.3F, 1.6F).Spin("item", {0, 0, -360}), at_once)
          .OnTrigger("Trash",
                     Clip::Once(0.4F).Turn("item", {{0, {}}, {0.25F, {0, 0, 16}}, {0.6F, {0, 0, -14}}, {1, {}}}),
                     at_once);
  return moves;
}

// Children are drawn in the order they are added: the glow covers the plate, and the item and its
// count lie over both. The icon sits inside the "item" group, so clips scale the group and leave
// the picture's own placement alone.
game::InvCell& FurnishCell(Object& object, Color color) {
  auto& cell = object.Add<game::InvCell>();
  ui::Plate(object, ui::Inside(), color);
  ui::Plate(ui::Group(object, "glow"), ui::Inside(), ui::kGreen);
  cell.Icon = ui::Picture(ui::Group(object, "item"), {}, ui::Inside(24));
  cell.CountText =
      ui::Label(object, "", At(anchor::kBottomRight, -62, 40, 90, 60), 58, engine::kWhite, ui::TextAlign::kRight);
  cell.Animator = object.Add<engine::Animator>(CellMoves());
  return cell;
}

game::InvCell& AddSlot(Object& panel, float x, const std::string& name, game::Cell pos, Color color) {
  ui::Note(panel, name, At(anchor::kTop, x, -106, kSlotSide, 44), 38);
  game::InvCell& cell = FurnishCell(ui::Group(panel, name, At(anchor::kTop, x, -246, kSlotSide, kSlotSide)), color);
  cell.Pos = pos;
  return cell;
}

void AddGrid(Object& panel, game::InvUI& form) {
  // Stretched over the panel, 40 in from either side. It starts 220 above the bottom, clear of the
  // buy button that ends at 124 + 75 = 199, and stops 600 - 220 = 380 below the top, clear of the
  // slots that end at 246 + 110 = 356.
  Object& frame = ui::Plate(panel, {{0, 0}, {1, 1}, anchor::kBottom, {0, 220}, {-80, -600}}, ui::kBrown).Owner();
  Object& window = ui::Group(frame, "window", ui::Inside(14));
  engine::UiRect& page = engine::UiRect::Create(window, "grid", {anchor::kTop, anchor::kTop, anchor::kTop});
  form.Grid = page.Owner().Add<engine::GridLayout>();
  form.ScrollRect = window.Add<engine::ScrollView>();
  form.ScrollRect->content = page;
  // A recipe that furnishes a bare object. The UiRect goes on first, as the children are laid out
  // within it.
  form.CellTemplate = {"cell", [](Object& cell) {
                         cell.Add<engine::UiRect>();
                         FurnishCell(cell, ui::kWell);
                       }};
}

game::InvUI& AddScreen(Object& canvas) {
  Object& screen = ui::Group(canvas, "inventory");
  auto& form = screen.Add<game::InvUI>();
  // Keeps 24 free below and 124 - 24 = 100 above, which leaves room for the ribbon that stands 60
  // over the panel's edge.
  Object& panel = ui::Panel(screen, {{0.5F, 0}, {0.5F, 1}, anchor::kBottom, {0, 24}, {1030, -124}}, "BACKPACK");
  form.SpecSlots = {AddSlot(panel, -348, "Left hand", game::InventoryDemo::LeftHand, ui::kWell),
                    AddSlot(panel, -116, "Right hand", game::InventoryDemo::RightHand, ui::kWell)};
  form.TrashCell = AddSlot(panel, 348, "Trash", game::Inventory::TrashSlot, ui::kScarlet);
  form.TrashCell->Icon->sprite = icons::Trash();
  AddGrid(panel, form);

  form.Coins = ui::Counter(panel, icons::Coin(), At(anchor::kBottom, -330, 124, 250, 76)).amount;
  form.BuyButton = ui::TextButton(panel, "BUY AN ITEM", At(anchor::kBottom, 200, 124, 540, 150));
  form.BuyButton->OnClick.Add(&form, &game::InvUI::AddRandomItem);
  form.BoxPrice = ui::Label(form.BuyButton->Owner(), "", At(anchor::kTopRight, -90, 0, 160, 50), 46, ui::kYellow);
  ui::CloseButton(panel).OnClick.Add(&form, &game::InvUI::OnCloseClick);
  // Added last and to the screen instead of the panel, so that a dragged item is drawn over
  // everything else in the form.
  form.DragIcon = ui::Picture(screen, {}, At(anchor::kBottomLeft, 0, 0, 200, 200));
  return form;
}

void BuildScene(Object& root) {
  root.Add<game::SaveLoadSystem>();
  auto& demo = root.Add<game::InventoryDemo>();
  demo.settings = game::InventorySettings::Load();
  // Settings carry only the icon's name. The loop takes items by reference, so the sprite lands in
  // the demo's own settings.
  for (game::ItemSettings& item : demo.settings.Items) item.Icon = icons::InventoryItem(item.icon_name);

  Object& canvas = engine::Canvas::Create(root, "canvas").Owner();
  ui::Backdrop(canvas, Color::Hex(0x3a4a80));
  ui::Button& open = ui::TextButton(canvas, "OPEN BACKPACK", At(0, 0, 640, 170));
  // Comes after the open button, so that the backpack covers it, and before the click is bound,
  // which needs invUI to be set.
  demo.invUI = AddScreen(canvas);
  open.OnClick.Add(demo.invUI.Get(), &game::UIForm::Show);
}

}  // namespace

void StartInventoryDemo() {
  engine::Scenes::Register(kSceneName, BuildScene);
  engine::Scenes::Load(kSceneName);
}

}  // namespace content
