/*
 * Lays out the buttons that surround play: the row at the bottom with the shop, the fight and the
 * boss, the weapons button on the right, and the column of offers on the left. Each builder makes
 * the widgets, attaches the rule component that decides about them, gives it the parts it has to
 * change, and enters it in the menu hub. Presses then go straight to the component's methods. Most
 * of these components start on objects that are switched off, so the hub's references are the way
 * to reach them and show them.
 */
#include "content/art/icons.h"
#include "content/art/palette.h"
#include "content/screens/hud/hud.h"
#include "content/screens/hud/parts.h"
#include "content/templates/actors/bosses.h"
#include "content/templates/actors/guns.h"
#include "content/templates/base/boxes.h"
#include "core/book/tutorial_item.h"
#include "engine/animation/animator.h"
#include "screens/battle/start_boss_button.h"
#include "screens/battle/start_wave_button.h"
#include "screens/hud/get_all_money.h"
#include "screens/rewards/offers.h"
#include "screens/tutorial/quest_panels.h"
#include "screens/tutorial/tutor.h"
#include "screens/weapons/inventori_ui.h"
#include "services/shop/game_purchase.h"

namespace content::hud {

namespace {

using ui::At;
namespace anchor = ui::anchor;

// The middle of the row with the fight button, measured from the foot of the screen.
constexpr float kBottomRow = 135;
constexpr float kSideColumn = 100;
constexpr float kOfferSize = 150;

/// Over the boss button, well below the hero: beside him it would cover the pad that he walks up to, such as the
/// train's. From the foot of the screen, so that it stays clear of the panels that come up from there.
constexpr float kWeaponsHeight = 560;

/// From the top of the screen, the middle of the highest offer. The offers stand below the settings and six cards of
/// the status, and keep their places whether a banner shows or not.
constexpr float kFirstOffer = -800;
// Offers are 150 high, which leaves a gap of 35 between neighbours.
constexpr float kOfferPitch = 185;

/// Seconds. Loot that the hero is about to walk over is not worth an offer.
constexpr float kLootLies = 3;

/// The rules hold a locked boss button's picture at this scale.
constexpr float kPortraitScale = 1.6F;

/// A button with its caption over the lower edge.
ui::Button& CaptionedButton(Object& parent, const std::string& caption, const engine::Sprite& icon,
                            const ui::Placement& place, Color color) {
  ui::Button& button = ui::IconButton(parent, caption, icon, place, color);
  ui::Label(button.Owner(), caption, At(anchor::kBottom, 0, 10, place.size.x + 16, 36), 34);
  return button;
}

// The hub is read when the button is pressed, not when it is built, so the shop need not exist yet
// while the buttons are laid out.
void OpenShop() { game::MenuUI::Instance->GamePurchase->Open(); }
void OpenShopAtNoAds() { game::MenuUI::Instance->GamePurchase->OpenAtNoAds(); }

void AddWaveButton(Object& buttons, game::MenuUI& menu) {
  // The group has no size and marks a point at the bottom centre. The buttons are placed around
  // that point, so moving the group moves the row.
  Object& group = ui::Group(buttons, "wave", At(anchor::kBottom, 0, kBottomRow, 0, 0));
  auto& wave = Hidden<game::StartWaveButton>(group);
  menu.StartWaveButton = wave;

  ui::Button& shop = CaptionedButton(group, "Shop", icons::Basket(), At(-440, 0, 136, 140), ui::kPurple);
  shop.OnClick.Add(OpenShop);
  wave.Shop = shop.Owner();
  ui::Button& no_ads = CaptionedButton(group, "No ads", icons::NoAdverts(), At(-290, 0, 136, 140), ui::kBlue);
  no_ads.OnClick.Add(OpenShopAtNoAds);
  wave.NoAds = no_ads.Owner();

  ui::Button& fight = ui::BlankButton(group, "FIGHT", At(0, 0, 390, 170), ui::kOrange);
  ui::Picture(ui::FaceOf(fight), icons::Swords(), At(-112, 0, 116, 116));
  ui::Label(ui::FaceOf(fight), "FIGHT", At(62, 0, 220, 80), 72);
  ui::PopIn(fight.Owner());
  fight.OnClick.Add(&wave, &game::StartWaveButton::StartWave);
  wave.Hand = Off(ui::Hand(group, {110, 50}, 150));

  // This hand has its own condition, apart from `wave.Hand`, which the component switches by
  // itself. The lambda may hold a reference to `wave`, because the curtain that keeps the lambda
  // sits on the same object.
  ui::Hand(ShownWhile(group, [&wave] { return wave.NeedsSecondHand(); }), {110, 50}, 150);
}

/// The first boss's chest unlocks the rifle and pays for its next grade; each later one is richer.
engine::Template<game::BossBox> SpoilsOf(int boss) {
  using enum game::RewardType;
  // 300 for the first boss, 600 for the second, 900 for the third.
  const int gold = 300 * (boss + 1);
  if (boss == 0) return BossBoxTemplate({.cards = {CardGray, CardGray, CardGray, CardGray, Gold}, .gold = gold}, 1);
  // The second boss gives four blue cards; from the third on, two of those four are purple and the
  // chest is of the third type.
  const game::RewardType best = boss == 1 ? CardBlue : CardPurp;
  return BossBoxTemplate({.cards = {CardBlue, CardBlue, best, best, Gold, Diamonds},
                          .gold = gold,
                          .diamonds = 30,
                          .type = boss == 1 ? game::ChestType::two : game::ChestType::three},
                         0);
}

// The portraits are rendered together on the first call and reused afterwards. An index outside
// the bosses' range makes `at` throw.
engine::Sprite BossIcon(int boss) {
  static const auto sprites = [] {
    std::array<engine::Sprite, kBossCount> all;
    for (int i = 0; i < kBossCount; ++i)
      all[i] = icons::FromModel([i] { return BossPortrait(i); }, {.yaw = -18, .pitch = 8});
    // The inner lambda copies `i`, so each picture is made for its own boss.
    return all;
  }();
  return sprites.at(boss);
}

void AddBossButton(Object& buttons, game::MenuUI& menu) {
  static const engine::SharedRepertoire menace =
      engine::Repertoire().Otherwise(engine::Clip::Loop(0.8F)
                                         .Scale("picture", {{0, engine::kOne}, {0.5F, Vec3(1.12F)}})
                                         .Turn("picture", {{0, {0, 0, -4}}, {0.5F, {0, 0, 4}}}));
  // The extra 12 lines up the lower edges: this button is 194 high with its middle at 147, the
  // fight button 170 high at 135, and both end 50 above the foot.
  Object& group = ui::Group(buttons, "boss", At(anchor::kBottom, 380, kBottomRow + 12, 0, 0));
  auto& boss = Hidden<game::StartBossButton>(group);
  menu.StartBossButton = boss;
  for (int i = 0; i < kBossCount; ++i) {
    // Templates and portraits are added in step, so one index picks a boss and its matching
    // picture.
    boss.bosses.push_back(BossTemplate(i, SpoilsOf(i)));
    boss.sprites.push_back(BossIcon(i));
  }

  boss.button = ui::BlankButton(group, "BOSS", At(0, 0, 190, 194), ui::kScarlet);
  boss.button->OnClick.Add(&boss, &game::StartBossButton::StartBoss);
  boss.button->OnRefused.Add(&boss, &game::StartBossButton::SayWhatOpensIt);
  Object& portrait = ui::Group(ui::FaceOf(*boss.button), "portrait", At(0, 6, 0, 0));
  // The clip scales "picture" itself, so the fixed enlargement sits on its parent and the two
  // multiply: 96 becomes 153.6 at rest and about 172 at the peak of the pulse.
  portrait.SetLocalScale({kPortraitScale, kPortraitScale, 1});
  boss.bossIcon = ui::Picture(portrait, {}, At(0, 0, 96, 96));
  boss.animator = portrait.Add<engine::Animator>(menace);
  boss.lockImage = ui::Picture(group, icons::Lock(), At(76, 76, 84, 84)).Owner();
  boss.name = ui::Label(group, "", At(0, -84, 236, 44), 40);
  boss.Hand = Off(ui::Hand(group, {0, 60}, 160));
}

void AddInventoryButton(Object& buttons, game::MenuUI& menu) {
  static const engine::Sprite gun =
      icons::FromModel([] { return GunModel(kPistol); }, {.yaw = -80, .pitch = 8, .roll = 20});
  ui::Button& button =
      CaptionedButton(buttons, "Weapons", gun,
                      At(anchor::kBottomRight, -kSideColumn, kWeaponsHeight, kOfferSize, kOfferSize), ui::kAqua);
  // The component sits on the button itself, so the badge and the hand beneath it stay hidden as
  // long as the button does, whatever their own switches say.
  auto& inventory = Hidden<game::InventoryShowButton>(button.Owner());
  button.OnClick.Add(&inventory, &game::InventoryShowButton::ShowInventory);
  inventory.RedEye = Off(ui::Badge(button.Owner()));
  inventory.Hand = Off(ui::Hand(button.Owner(), {-40, -20}, -50));
  menu.InventoryShowButton = inventory;
}

ui::Placement OfferPlace(int slot) {
  // Slots count downwards: the middles lie 800, 985 and 1170 below the top of the screen for slots
  // 0, 1 and 2.
  return At(anchor::kTopLeft, kSideColumn, kFirstOffer - kOfferPitch * static_cast<float>(slot), kOfferSize,
            kOfferSize);
}

void AddGiftOffer(Object& buttons, game::MenuUI& menu) {
  Object& group = ui::Group(buttons, "gift offer", OfferPlace(0));
  auto& gift = Hidden<game::RewardPresent>(group);
  // A negative inset reaches outwards, so the rays cover 290 by 290 behind an offer of 150.
  ui::Rays(group, ui::Inside(-70));
  ui::Button& button = ui::BlankButton(group, "gift", ui::Inside(), ui::kBlue);
  button.OnClick.Add(&gift, &game::RewardPresent::GetRes);
  gift.icon = ui::Picture(ui::FaceOf(button), {}, At(0, 10, 104, 104));
  gift.resCountText = ui::Label(ui::FaceOf(button), "", At(0, -40, 136, 44), 42);
  gift.fill = ui::AddBar(button.Owner(), At(anchor::kBottom, 0, -6, 136, 26)).fill;
  ui::AdvertMark(button.Owner());
  ui::PopIn(group);
  // The sprites are found by the value of the resource, so they must follow the enum's order.
  // `None` ends the loop and must therefore stay behind every kind that has a picture.
  for (int kind = 0; kind < static_cast<int>(game::ResoursesType::None); ++kind)
    gift.sprites.push_back(icons::Of(static_cast<game::ResoursesType>(kind)));
  menu.RewardPresent = gift;
}

void AddFixOffer(Object& buttons, game::MenuUI& menu) {
  ui::Button& button = CaptionedButton(buttons, "Fix all", icons::Door(), OfferPlace(1), ui::kYellow);
  ui::AdvertMark(button.Owner());
  ui::PopIn(button.Owner());
  menu.FixAllDoor = Hidden<game::FixAllDoor>(button.Owner());
  button.OnClick.Add(menu.FixAllDoor.Get(), &game::FixAllDoor::Fix);
}

void AddCollectButton(Object& buttons, game::MenuUI& menu) {
  // The condition reads `menu.GetAllMoney`, which is filled at the end of this method, so it must
  // not be asked before then.
  Object& offer = ShownWhile(
      buttons, [&menu] { return menu.GetAllMoney->IsWorthOffering(); }, kLootLies);
  ui::Button& button = CaptionedButton(offer, "Collect", icons::Magnet(), OfferPlace(2), ui::kGreen);
  ui::PopIn(button.Owner());
  // Added without `Hidden`, unlike the other offers: the surrounding group does the hiding, and a
  // button that was off itself would stay invisible when the group came on.
  auto& collect = button.Owner().Add<game::GetAllMoney>();
  button.OnClick.Add(&collect, &game::GetAllMoney::GetMoney);
  collect.adsIcon = ui::AdvertMark(button.Owner());
  collect.Hand = Off(ui::Hand(button.Owner(), {45, -15}, 55));
  menu.GetAllMoney = collect;
}

}  // namespace

void AddGameButtons(Object& layer, game::MenuUI& menu) {
  Object& buttons = ui::Group(layer, "game buttons");
  // Every button below hangs under this one group, so switching it off clears them from the screen
  // together.
  menu.GameButtons = buttons;
  AddGiftOffer(buttons, menu);
  AddFixOffer(buttons, menu);
  AddCollectButton(buttons, menu);
  AddInventoryButton(buttons, menu);
  AddWaveButton(buttons, menu);
  AddBossButton(buttons, menu);
}

}  // namespace content::hud
