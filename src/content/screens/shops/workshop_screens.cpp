/*
 * Builds two shop sheets, one that upgrades traps and one that sells resources for coins, and
 * hands each form to the menu. A builder makes the screen first, then the sheet, the purse and the
 * rows on it, and links the form to the labels and pictures made for it. Clicks go straight to
 * methods of the form, so nothing here keeps state. A row's index sets its depth on the sheet, and
 * for traps it also picks the name, the portrait and the trap that is bought.
 */
#include <fmt/core.h>

#include "content/art/icons.h"
#include "content/art/palette.h"
#include "content/art/trap_models.h"
#include "content/screens/shops/parts.h"
#include "screens/hud/menu_ui.h"
#include "screens/upgrades/resource_exchange_ui.h"
#include "screens/upgrades/trap_updute.h"

namespace content::shops {
namespace {

using game::ResourceExchangeUI;
using ui::TextAlign;

/// Both screens are sheets at the foot of the screen, low enough to leave the hero in sight and the stick free, so that
/// he can walk off them.
constexpr float kFirstRow = 130;
constexpr float kTrapRowHeight = 88;
constexpr float kTradeRowHeight = 104;
constexpr float kRowGap = 8;
// A name's index is the kind given to TrapPortraitModel and UpduteTower, so reordering the names
// alone would put one over another trap's portrait and button.
constexpr std::array kTrapNames{"Gun tower", "Shredder", "Tesla coil", "Fire gun", "Electric floor", "Tesla ball"};

// Also measures a whole sheet when asked for the row after the last: six trap rows end at 130 + 96
// * 6 = 706, five trade rows at 130 + 112 * 5 = 690.
float DepthOfRow(int row, float height) { return kFirstRow + (height + kRowGap) * static_cast<float>(row); }
ui::Placement ButtonPlace(float row_height) { return At(anchor::kRight, -152, 0, 270, row_height - 16); }

ui::Text& AddPurse(Object& panel, const Sprite& currency) {
  return ui::Counter(panel, currency, At(anchor::kTop, 0, -98, 280, 64)).amount;
}

// The cover fills the row and takes the pointer, so that the price button under it cannot be
// pressed. AddTrapRow adds it after the row's other parts.
Object& AddLock(Object& row) {
  Object& cover = ui::Plate(row, ui::Inside(), palette::kSlate).Owner();
  cover.Require<engine::UiRect>().blocks_pointer = true;
  ui::Picture(cover, icons::Lock(), At(-220, 0, 80, 80));
  ui::Label(cover, "Found in the canyon", At(90, 0, 480, 50), 42);
  return cover;
}

game::TowerUpdutePanel& AddTrapRow(Object& panel, game::TrapUpdute& form, int kind) {
  const Sprite icon = icons::FromModel([kind] { return TrapPortraitModel(kind); }, {.pitch = 28, .outline = 5});
  Object& row = AddRow(panel, DepthOfRow(kind, kTrapRowHeight), kTrapRowHeight, icon, ui::kAqua);
  auto& view = row.Add<game::TowerUpdutePanel>();
  ui::Note(row, kTrapNames.at(kind), At(-55, 24, 430, 34), 34, TextAlign::kLeft);
  view.Fill = ui::AddBar(row, At(-55, -1, 430, 12), ui::kYellow).fill;
  ui::Picture(row, icons::Swords(), At(-245, -25, 34, 34));
  view.Cur = ui::Label(row, "", At(-140, -25, 130, 34), 34);
  ui::Picture(row, icons::Arrow(), At(-40, -25, 30, 30));
  view.Next = ui::Gain(row, "", At(65, -25, 130, 34), 36);

  const PriceButton buy = AddPriceButton(row, kTrapNames[kind], ButtonPlace(kTrapRowHeight), icons::Gear());
  // The handler copies the kind, since the parameter is gone by the time of a click, but refers to
  // the form, which therefore has to outlive the button.
  buy.button.OnClick.Add(form, [&form, kind] { form.UpduteTower(kind); });
  view.Cost = buy.tag.amount;
  view.Gear = buy.tag.icon.Owner();
  view.Buy = buy.button;
  view.Lock = AddLock(row);
  return view;
}

/// Returns the label of what the player holds.
ui::Text& AddTrade(Object& panel, int index, ResourceExchangeUI& form, const char* name, const Sprite& icon,
                   void (ResourceExchangeUI::*buy)()) {
  Object& row = AddRow(panel, DepthOfRow(index, kTradeRowHeight), kTradeRowHeight, icon, ui::kYellow);
  // The amount here and the price below come from the form's own constants, so a change there
  // shows in the row.
  ui::Gain(row, fmt::format("+{}", ResourceExchangeUI::kAmount), At(-215, 22, 110, 50), 48, TextAlign::kLeft);
  ui::Note(row, name, At(0, 22, 300, 50), 44, TextAlign::kLeft);
  ui::Note(row, "You have", At(-180, -27, 180, 40), 34, TextAlign::kLeft);
  AddPriceButton(row, name, ButtonPlace(kTradeRowHeight), icons::Coin(), std::to_string(ResourceExchangeUI::kPrice))
      .button.OnClick.Add(&form, buy);
  return ui::Label(row, "", At(35, -27, 230, 40), 38, engine::kWhite, TextAlign::kLeft);
}

}  // namespace

void AddTrapScreen(Object& layer, game::MenuUI& menu) {
  constexpr int kKinds = std::ssize(kTrapNames);
  auto& form = AddScreen<game::TrapUpdute>(layer, "traps");
  Object& panel = AddSheet(form.Owner(), DepthOfRow(kKinds, kTrapRowHeight) + 14, "TRAPS", ui::kAqua);
  form.upduteStep = 20;
  form.gear = AddPurse(panel, icons::Gear());
  // Added in order of kind, so that a panel's place in the list tells which trap it shows; the
  // panel itself is given no number.
  for (int kind = 0; kind < kKinds; ++kind) form.panels.emplace_back(AddTrapRow(panel, form, kind));
  ui::CloseButton(panel).OnClick.Add(&form, &game::UIForm::Close);
  menu.TrapUpduteUI = form;
}

void AddExchangeScreen(Object& layer, game::MenuUI& menu) {
  auto& form = AddScreen<ResourceExchangeUI>(layer, "exchange");
  // The 5 has to match the trades below, whose indices run from 0 to 4.
  Object& panel = AddSheet(form.Owner(), DepthOfRow(5, kTradeRowHeight) + 14, "EXCHANGE", ui::kYellow);
  form.money = AddPurse(panel, icons::Coin());
  form.log = AddTrade(panel, 0, form, "Wood", icons::Log(), &ResourceExchangeUI::BuyLog);
  form.board = AddTrade(panel, 1, form, "Boards", icons::Board(), &ResourceExchangeUI::BuyBoard);
  form.gear = AddTrade(panel, 2, form, "Gears", icons::Gear(), &ResourceExchangeUI::BuyGear);
  form.food = AddTrade(panel, 3, form, "Food", icons::Food(), &ResourceExchangeUI::BuyFood);
  form.dinamit = AddTrade(panel, 4, form, "Dynamite", icons::Dynamite(), &ResourceExchangeUI::BuyDinamit);
  ui::CloseButton(panel).OnClick.Add(&form, &game::UIForm::Close);
  menu.ResourceExchangeUI = form;
}

}  // namespace content::shops
