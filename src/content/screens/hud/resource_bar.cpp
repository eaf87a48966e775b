/*
 * Builds the resource counters and, under them, the badges for carried machine parts, all inside
 * one CoinsForm. AddResourceBar gives the form to the menu first, then stores each text and panel
 * in the form's fields as it creates the widgets.
 */
#include "content/art/icons.h"
#include "content/screens/hud/hud.h"
#include "content/screens/hud/parts.h"
#include "screens/hud/coins_form.h"
#include "screens/hud/fermer_counters.h"
#include "screens/travel/journey.h"
#include "screens/tutorial/quest_res.h"

namespace content::hud {

namespace {

using game::CoinsForm;
using ui::At;

constexpr Vec2 kCounterSize{174, 52};
constexpr int kCountersInRow = 3;
constexpr float kPartSize = 96;

game::QuestRes& AddCarriedPart(Object& list) {
  Object& badge = ui::Card(list, At(0, 0, kPartSize, kPartSize), ui::kYellow).Owner();
  auto& part = Hidden<game::QuestRes>(badge);
  // The picture starts with an empty sprite; the candidates go into sprites, where index i is
  // machine part i.
  part.image = ui::Picture(badge, {}, At(0, 5, 80, 80));
  ui::Throb(part.image->Owner());
  for (int i = 0; i <= game::journey::kLastPart; ++i) part.sprites.push_back(icons::MachinePart(i));
  return part;
}

}  // namespace

void AddResourceBar(Object& layer, game::MenuUI& menu) {
  auto& bar = ui::Group(layer, "resource bar").Add<CoinsForm>();
  menu.coinsUI = bar;
  Object& list = List(bar.Owner(), "counters", ui::anchor::kTopRight, {-16, -26}, kCounterSize, 21, kCountersInRow);
  // Makes one counter, files its root in Panels under the given place and returns the amount text
  // for the caller to store.
  const auto counter = [&](CoinsForm::Place place, const engine::Sprite& icon) -> ui::Text& {
    const ui::Tag tag =
        ui::Counter(list, icon, At(ui::anchor::kTop, 0, -kCounterSize.y / 2, kCounterSize.x, kCounterSize.y));
    bar.Panels[place] = tag.root;
    return tag.amount;
  };
  bar.coinsCount = counter(CoinsForm::kCoins, icons::Coin());
  bar.lighterCount = counter(CoinsForm::kDynamite, icons::Dynamite());
  bar.GearCount = counter(CoinsForm::kGears, icons::Gear());
  bar.woodCount = counter(CoinsForm::kWood, icons::Log());
  bar.logCount = counter(CoinsForm::kBoards, icons::Board());
  bar.foodCount = counter(CoinsForm::kFood, icons::Food());
  bar.DiamondCount = counter(CoinsForm::kDiamonds, icons::Diamond());
  bar.PurchaseDiamondCount = counter(CoinsForm::kPurchaseDiamonds, icons::PurchaseDiamond());
  // The farmer count has no text field in CoinsForm: its text goes to a FermerIcon on the text's
  // own object, which the menu holds.
  ui::Text& farmers = counter(CoinsForm::kFarmers, icons::Farmer());
  menu.FermerIcon = farmers.Owner().Add<game::FermerIcon>();
  menu.FermerIcon->text = farmers;

  Object& parts = List(bar.Owner(), "carried parts", ui::anchor::kTopRight, {-20, -236}, Vec2(kPartSize), 8);
  // The bound is inclusive, so there are kLastPart + 1 badges.
  for (int i = 0; i <= game::journey::kLastPart; ++i) bar.QuestRes.emplace_back(AddCarriedPart(parts));
}

}  // namespace content::hud
