/*
 * Builds the screens that show what a chest gave: a card chest with an overview of the loot, a
 * resource chest with three cards, and a dialog for a single reward. In both chest screens each
 * chest in the viewer gets a ChestRewardFinish that passes the end of its opening on to the form.
 * The card helpers are shared, and take their sizes from the card so that big and small ones look
 * alike. Most pieces start hidden or at scale zero.
 */
#include "content/art/icons.h"
#include "content/art/palette.h"
#include "content/art/shapes.h"
#include "content/screens/shops/parts.h"
#include "content/screens/shops/shops.h"
#include "content/templates/actors/guns.h"
#include "engine/ui/grid_layout.h"
#include "screens/hud/menu_ui.h"
#include "screens/rewards/purchase_chest.h"
#include "screens/rewards/reward_cards.h"
#include "screens/rewards/reward_chest.h"
#include "screens/rewards/reward_one_place_ui.h"
#include "screens/rewards/rewarded_chest_ui.h"
#include "screens/rewards/win_reward.h"

namespace content::shops {
namespace {

constexpr Vec2 kBigCard{360, 470};
// Has the proportions of the big card, 360 / 470 and 220 / 287 both being about 0.766, so one back
// fits both without visible stretching.
constexpr Vec2 kSmallCard{220, 287};
constexpr Color kNight = Color::Hex(0x241c45);

/// In its own colour rather than tinted, since the overview takes over a card's sprite alone.
Sprite CardBack(Color color) {
  using shapes::Box;
  const shapes::Shape whole = Box({}, kBigCard, 44);
  // Painted from the back forward: a dark edge, a cream border, the darker field, then a tilted
  // lighter band clipped to that field, and a pale disc behind the picture.
  return shapes::Painted(kBigCard, {{whole, palette::kInk},
                                    {whole.Grown(-9), palette::kCream},
                                    {whole.Grown(-23), color.Shaded(0.86F)},
                                    {whole.Grown(-23) & Box({0, 200}, {700, 400}).Turned(22), color},
                                    {shapes::Circle({0, 20}, 105), engine::kWhite.WithAlpha(0.55F), 90}});
}

Sprite GoldBack() {
  // Painted on the first call and kept, since each card slot asks for it again.
  static const Sprite sprite = CardBack(ui::kOrange);
  return sprite;
}

ui::Image& AddCardPicture(Object& card, const Sprite& sprite, Vec2 size) {
  // Both sides come from the width, so the picture stays square: on the big card about 274, raised
  // by 23.5.
  return ui::Picture(card, sprite, At(0, size.y * 0.05F, size.x * 0.76F, size.x * 0.76F));
}

ui::Text& AddCardAmount(Object& card, Vec2 size) {
  return ui::Label(card, "", At(anchor::kBottom, 0, size.y * 0.16F, size.x * 0.8F, 60), size.x * 0.23F);
}

/// Hidden and scaled to nothing, as its screen leaves it.
game::RewardCard& AddCardSlot(Object& parent, const ui::Placement& place) {
  Object& slot = Hidden(ui::Picture(parent, GoldBack(), place).Owner());
  slot.SetLocalScale(0);
  auto& card = slot.Add<game::RewardCard>();
  // The gold back is the slot's own picture. Bg is a second one that fills the slot, without a
  // sprite and hidden at first.
  card.Bg = Hidden(ui::Picture(slot, {}, ui::Inside()));
  card.Image = AddCardPicture(slot, {}, place.size);
  card.Count = AddCardAmount(slot, place.size);
  return card;
}

// Adds one back and one picture at the same index of Bg and Images. The picture is a child of the
// back, so both show and hide together.
void AddLook(game::MoveRewardCard& card, const Sprite& back, const Sprite& picture) {
  Object& look = ui::Picture(card.Owner(), back, ui::Inside()).Owner();
  card.Bg.emplace_back(look);
  card.Images.emplace_back(AddCardPicture(look, picture, kBigCard));
}

game::MoveRewardCard& AddFlyingCard(Object& screen, float y) {
  Object& card = ui::Group(screen, "card", At(0, y, kBigCard.x, kBigCard.y));
  card.SetLocalScale(0);
  return card.Add<game::MoveRewardCard>();
}

void AddGlory(Object& screen, float y) {
  ui::Backdrop(screen, kNight);
  ui::Rays(screen, At(0, y, 1400, 1400), ui::kPurple.WithAlpha(0.8F));
}

ui::Button& AddTakeButton(Object& screen) { return Hidden(ui::TextButton(screen, "COLLECT", At(0, -700, 500, 160))); }

void AddOverview(Object& screen, game::RewardedChestUI& form) {
  Object& overview = Hidden(ui::Group(screen, "overview"));
  ui::Ribbon(overview, "YOUR LOOT", At(0, 660, 640, 130), ui::kOrange);
  Object& table = ui::Group(overview, "cards", At(0, 20, 0, 0));
  auto& grid = table.Add<engine::GridLayout>();
  grid.cell_size = kSmallCard;
  grid.spacing = {24, 28};
  grid.columns = 4;
  // Slots are made for the largest possible chest. All start at the centre, and the grid sets them
  // out four to a row: 4 * 220 + 3 * 24 = 952 wide.
  for (int i = 0; i < kMostChestCards; ++i)
    form.cards.emplace_back(AddCardSlot(table, ui::Placement::Centered({}, kSmallCard)));
  form.allCards = overview;
}

game::RewardedChestUI& AddCardChest(Object& layer) {
  constexpr float kCardHeight = 400;
  auto& form = AddScreen<game::RewardedChestUI>(layer, "card chest");
  Object& screen = form.Owner();
  AddGlory(screen, 0);
  const ChestViewer viewer = AddChestViewer(screen, At(0, -130, 920, 920));
  form.WinRewardUI = viewer.form;
  form.chests = viewer.chests;
  for (const auto& chest : viewer.chests) {
    // The relay sits on the chest's own object and needs its reference to the form before the
    // opened event can reach it.
    auto& relay = chest->Owner().Add<game::ChestRewardFinish>();
    relay.rew = form;
    chest->On(ChestViewer::kOpened, relay, &game::ChestRewardFinish::FinishAnim);
  }

  // An empty object that only marks a position, at the same height as the flying card below.
  form.showCardShowpos = ui::Group(screen, "card place", At(0, kCardHeight, 0, 0));
  game::MoveRewardCard& card = Hidden(AddFlyingCard(screen, kCardHeight));
  // Looks are added in gun order, so index g in Bg and Images belongs to gun g.
  for (int gun = 0; gun < kGunCount; ++gun) AddLook(card, CardBack(RarityOf(gun)), GunIcon(gun));
  // Added to the card and not to a look, so one text serves all the looks.
  card.Count = AddCardAmount(card.Owner(), kBigCard);
  form.showCard = card;
  form.gold = icons::Coin();
  form.diamond = icons::Diamond();
  AddOverview(screen, form);

  // Shares its centre with the "COLLECT" button, and both start hidden; shown together they would
  // overlap.
  ui::Button& skip = Hidden(ui::TextButton(screen, "SKIP", At(0, -700, 320, 130), ui::kBlue));
  skip.OnClick.Add(&form, &game::RewardedChestUI::Skip);
  form.SkipBtn = skip.Owner();
  ui::Button& take = AddTakeButton(screen);
  take.OnClick.Add(&form, &game::RewardedChestUI::CloseWindow);
  form.rewardBtn = take.Owner();
  return form;
}

game::PurchaseChest& AddResourceChest(Object& layer) {
  auto& form = AddScreen<game::PurchaseChest>(layer, "resource chest");
  Object& screen = form.Owner();
  AddGlory(screen, -100);
  const ChestViewer viewer = AddChestViewer(screen, At(0, -130, 920, 920));
  form.WinRewardUI = viewer.form;
  form.chests = viewer.chests;
  for (const auto& chest : viewer.chests) {
    auto& relay = chest->Owner().Add<game::ChestRewardFinish>();
    // Sets purchaseChest where the card chest sets rew, to match the handler connected below.
    relay.purchaseChest = form;
    chest->On(ChestViewer::kOpened, relay, &game::ChestRewardFinish::FinishAnimPurchase);
  }

  Object& shelf = ui::Group(screen, "cards", At(0, 520, 0, 0));
  // At 0.8 of the big card each is 288 wide, so a step of 320 leaves gaps of 32.
  for (const float x : {-320.0F, 0.0F, 320.0F}) {
    form.ShowCards.emplace_back(AddCardSlot(shelf, ui::Placement::Centered({x, 0}, kBigCard * 0.8F)));
  }
  form.cardsPanel = shelf;
  form.icons = {icons::Coin(), icons::Dynamite(), icons::Board(), icons::Gear(), icons::Food()};
  game::MoveRewardCard& card = AddFlyingCard(screen, 40);
  // A single look with an empty picture is enough here, whereas the card chest needs one for each
  // gun.
  AddLook(card, GoldBack(), {});
  card.Count = AddCardAmount(card.Owner(), kBigCard);
  form.MoveRewardCard = card;

  ui::Button& take = AddTakeButton(screen);
  take.OnClick.Add(&form, &game::UIForm::Close);
  form.get = take.Owner();
  return form;
}

void AddSingleReward(Object& layer) {
  auto& form = AddScreen<game::RewardOnePlaceUI>(layer, "single reward");
  Object& panel = AddDialog(form.Owner(), 860, "REWARD", ui::kOrange);
  ui::Rays(panel, At(0, 110, 600, 600), ui::kOrange);
  form.icons = {icons::Coin(), icons::Diamond()};
  form.reward = ui::Picture(panel, icons::Coin(), At(0, 110, 280, 280));
  form.count = ui::Label(panel, "", At(0, -110, 600, 100), 96);
  ui::TextButton(panel, "COLLECT", At(anchor::kBottom, 0, 134, 460, 150))
      .OnClick.Add(&form, &game::RewardOnePlaceUI::ClosePanel);
}

}  // namespace

void AddChestOpenings(Object& layer, game::MenuUI& menu) {
  menu.RewardedChestUI = AddCardChest(layer);
  menu.PurchaseChest = AddResourceChest(layer);
  AddSingleReward(layer);
}

}  // namespace content::shops
