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

constexpr float kRowHeight = 184;
constexpr float kRowPitch = kRowHeight + 14;
constexpr float kFirstRow = 180;
constexpr std::array kTrapNames{"Gun tower", "Shredder", "Tesla coil", "Fire gun", "Electric floor", "Tesla ball"};

float DepthOfRow(int row) { return kFirstRow + kRowPitch * static_cast<float>(row); }
ui::Placement ButtonPlace() { return At(anchor::kRight, -152, 0, 270, 140); }

ui::Text& AddPurse(Object& panel, const Sprite& currency) {
  return ui::Counter(panel, currency, At(anchor::kTop, 0, -120, 280, 72)).amount;
}

Object& AddLock(Object& row) {
  Object& cover = ui::Plate(row, ui::Inside(), palette::kSlate).Owner();
  cover.Require<engine::UiRect>().blocks_pointer = true;
  ui::Picture(cover, icons::Lock(), At(-220, 0, 110, 110));
  ui::Label(cover, "Found in the canyon", At(90, 0, 480, 60), 46);
  return cover;
}

game::TowerUpdutePanel& AddTrapRow(Object& panel, game::TrapUpdute& form, int kind) {
  const Sprite icon = icons::FromModel([kind] { return TrapPortraitModel(kind); }, {.pitch = 28, .outline = 5});
  Object& row = AddRow(panel, DepthOfRow(kind), kRowHeight, icon, ui::kAqua);
  auto& view = row.Add<game::TowerUpdutePanel>();
  ui::Note(row, kTrapNames.at(kind), At(-55, 54, 430, 50), 46, TextAlign::kLeft);
  ui::Picture(row, icons::Swords(), At(-245, -2, 52, 52));
  view.Cur = ui::Label(row, "", At(-140, -2, 130, 50), 46);
  ui::Picture(row, icons::Arrow(), At(-40, -2, 48, 48));
  view.Next = ui::Gain(row, "", At(65, -2, 130, 50), 50);
  view.Fill = ui::AddBar(row, At(-55, -57, 430, 34), ui::kYellow).fill;

  const PriceButton buy = AddPriceButton(row, kTrapNames[kind], ButtonPlace(), icons::Gear());
  buy.button.OnClick.Add(form, [&form, kind] { form.UpduteTower(kind); });
  view.Cost = buy.tag.amount;
  view.Gear = buy.tag.icon.Owner();
  view.Lock = AddLock(row);
  return view;
}

/// Returns the label of what the player holds.
ui::Text& AddTrade(Object& panel, int index, ResourceExchangeUI& form, const char* name, const Sprite& icon,
                   void (ResourceExchangeUI::*buy)()) {
  Object& row = AddRow(panel, DepthOfRow(index), kRowHeight, icon, ui::kYellow);
  ui::Gain(row, fmt::format("+{}", ResourceExchangeUI::kAmount), At(-215, 36, 110, 60), 58, TextAlign::kLeft);
  ui::Note(row, name, At(0, 36, 300, 60), 52, TextAlign::kLeft);
  ui::Note(row, "You have", At(-180, -40, 180, 50), 38, TextAlign::kLeft);
  AddPriceButton(row, name, ButtonPlace(), icons::Coin(), std::to_string(ResourceExchangeUI::kPrice))
      .button.OnClick.Add(&form, buy);
  return ui::Label(row, "", At(35, -40, 230, 50), 44, engine::kWhite, TextAlign::kLeft);
}

}  // namespace

void AddTrapScreen(Object& layer, game::MenuUI& menu) {
  constexpr int kKinds = std::ssize(kTrapNames);
  auto& form = AddScreen<game::TrapUpdute>(layer, "traps");
  Object& panel = AddDialog(form.Owner(), DepthOfRow(kKinds) + 40, "TRAPS", ui::kAqua);
  form.upduteStep = 20;
  form.gear = AddPurse(panel, icons::Gear());
  for (int kind = 0; kind < kKinds; ++kind) form.panels.emplace_back(AddTrapRow(panel, form, kind));
  ui::CloseButton(panel).OnClick.Add(&form, &game::UIForm::Close);
  menu.TrapUpduteUI = form;
}

void AddExchangeScreen(Object& layer, game::MenuUI& menu) {
  auto& form = AddScreen<ResourceExchangeUI>(layer, "exchange");
  Object& panel = AddDialog(form.Owner(), DepthOfRow(5) + 40, "EXCHANGE", ui::kYellow);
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
