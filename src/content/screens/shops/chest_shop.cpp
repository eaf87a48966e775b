/*
 * Builds the weapon chest shop: a sheet with four offers side by side, two bought with diamonds,
 * one opened through an advert and one daily gift of diamonds. WeaponChestUI handles the clicks on
 * the three chests, while the daily offer has its own DalyReward. Both show the diamonds in the
 * same text at the top of the sheet.
 */
#include <fmt/core.h>

#include "content/art/icons.h"
#include "content/screens/shops/parts.h"
#include "screens/hud/menu_ui.h"
#include "screens/rewards/reward_chest.h"
#include "screens/rewards/timed_rewards.h"
#include "screens/rewards/weapon_chest_ui.h"

namespace content::shops {
namespace {

using game::WeaponChestUI;
using enum game::RewardType;

constexpr float kDailyHours = 24;

// Centres columns 0 to 3 at -360, -120, 120 and 360; a width of 232 in steps of 240 leaves gaps of
// 8.
ui::Placement Column(int index) { return At(anchor::kBottom, (static_cast<float>(index) - 1.5F) * 240, 268, 232, 440); }

game::RewardChest& AddContents(Object& offer, game::ChestType type, std::vector<game::RewardType> cards, int gold) {
  auto& chest = offer.Add<game::RewardChest>();
  chest.Type = type;
  chest.Rewarded = std::move(cards);
  chest.Gold = gold;
  return chest;
}

// The offer's heading also names the button, and the caller attaches the click handler.
ui::Button& AddDiamondButton(const Offer& offer, int price) {
  return AddPriceButton(offer.root, offer.heading.text, OfferButtonPlace(offer), icons::Diamond(),
                        std::to_string(price))
      .button;
}

game::DalyReward& AddDailyReward(Object& panel, const ui::Placement& place, ui::Text& purse) {
  const Offer offer = AddOffer(panel, place, ui::kAqua, "DAILY", icons::Diamond());
  ui::Label(offer.root, fmt::format("+{}", game::DalyReward::kAmount), At(46, -20, 120, 60), 56);
  auto& daily = offer.root.Add<game::DalyReward>();
  daily.EventTime = kDailyHours;
  daily.diamond = icons::Diamond();
  daily.diamonds = purse;
  daily.timer =
      ui::Label(panel, "", At(anchor::kTopRight, -190, -118, 290, 50), 44, ui::kYellow, ui::TextAlign::kRight);

  daily.button = ui::BlankButton(offer.root, "daily", OfferButtonPlace(offer), ui::kYellow);
  daily.button->OnClick.Add(&daily, &game::DalyReward::OnButtonClick);
  Object& face = ui::FaceOf(*daily.button);
  // Three faces share the one button: free, advert and offline. The offline face starts inactive.
  daily.free = ui::Label(face, "FREE", ui::Inside(20)).Owner();
  daily.ad = ui::Picture(face, icons::Advert(), ui::Inside(8)).Owner();
  daily.offline = AddOfflineFace(face, 200, 34);
  return daily;
}

}  // namespace

void AddChestShop(Object& layer, game::MenuUI& menu) {
  auto& form = AddScreen<WeaponChestUI>(layer, "chest shop");
  Object& panel = AddSheet(form.Owner(), 660, "WEAPON CHESTS", ui::kPurple);
  // Must be set before AddDailyReward is called below, which receives the text this reference
  // points to.
  form.diamonds = ui::Counter(panel, icons::Diamond(), At(anchor::kTop, 0, -116, 240, 68)).amount;

  const Offer gray = AddOffer(panel, Column(0), ui::kGrey, "CHEST", ChestIcon(0));
  // Eight entries: five grey cards, two blue ones and gold.
  form.gray = AddContents(gray.root, game::ChestType::one,
                          {CardGray, CardGray, CardGray, CardGray, CardGray, CardBlue, CardBlue, Gold}, 150);
  form.grayButton = AddDiamondButton(gray, WeaponChestUI::kGrayPrice);
  form.grayButton->OnClick.Add(&form, &WeaponChestUI::BuyChest);

  const Offer blue = AddOffer(panel, Column(1), ui::kPurple, "EPIC", ChestIcon(1));
  // Twelve entries: three grey cards, four blue, four purple and gold.
  form.blue = AddContents(blue.root, game::ChestType::two,
                          {CardGray, CardGray, CardGray, CardBlue, CardBlue, CardBlue, CardBlue, CardPurp, CardPurp,
                           CardPurp, CardPurp, Gold},
                          400);
  form.blueButton = AddDiamondButton(blue, WeaponChestUI::kBluePrice);
  form.blueButton->OnClick.Add(&form, &WeaponChestUI::BuyEpicChest);

  const Offer gift = AddOffer(panel, Column(2), ui::kOrange, "FREE", ChestIcon(0));
  // Looks like the grey chest but gets no contents of its own here, only a handler on the form.
  ui::IconButton(gift.root, "free chest", icons::Advert(), OfferButtonPlace(gift), ui::kYellow)
      .OnClick.Add(&form, &WeaponChestUI::BuyChestReward);

  menu.DalyReward = form.dalyReward = AddDailyReward(panel, Column(3), *form.diamonds);
  menu.WeaponChestUI = form;
}

}  // namespace content::shops
