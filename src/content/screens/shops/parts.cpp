/*
 * Creates the shop screens in their stacking order and provides the pieces they share: sheets,
 * dialogs, rows, offers, price buttons and rendered icons. Sizes are worked out from the placement
 * a caller passes, so an offer's picture and button follow its card. The gun and chest icons are
 * rendered together on first use and kept from then on.
 */
#include "content/screens/shops/parts.h"

#include "content/art/chests.h"
#include "content/art/icons.h"
#include "content/screens/shops/shops.h"
#include "content/templates/actors/guns.h"

namespace content {

void BuildShopScreens(Object& layer, game::MenuUI& menu) {
  // In the order in which they can lie on top of each other.
  shops::AddUpgradeScreens(layer, menu);
  shops::AddChestShop(layer, menu);
  shops::AddTrapScreen(layer, menu);
  shops::AddExchangeScreen(layer, menu);
  shops::AddWeaponScreens(layer, menu);
  shops::AddStore(layer, menu);
  // Comes last so that an opened chest lies over the shop it was opened from.
  shops::AddChestOpenings(layer, menu);
}

namespace shops {
namespace {

constexpr float kPanelWidth = 1030;
constexpr float kRowWidth = 940;

}  // namespace

Object& AddSheet(Object& screen, float height, const std::string& title, Color ribbon) {
  // Anchored and pivoted at the bottom, the sheet keeps its lower edge 20 above the screen's and
  // grows upwards with its height.
  Object& panel = ui::Panel(screen, {anchor::kBottom, anchor::kBottom, anchor::kBottom, {0, 20}, {kPanelWidth, height}},
                            title, ribbon);
  ui::PassDragsToStick(panel);
  ui::PopIn(panel);
  return panel;
}

Object& AddDialog(Object& screen, float height, const std::string& title, Color ribbon) {
  // Added before the panel, so that it lies behind it.
  ui::Backdrop(screen);
  Object& panel = ui::Panel(screen, At(0, -30, kPanelWidth, height), title, ribbon);
  ui::PopIn(panel);
  return panel;
}

// The depth runs from the top of the panel to the top of the row: depth 100 and height 120 put the
// centre at -160. The square frame is then 96 wide with a margin of 12 at the left, top and
// bottom.
Object& AddRow(Object& panel, float depth, float height, const Sprite& icon, Color tint) {
  Object& row = ui::Plate(panel, At(anchor::kTop, 0, -depth - height / 2, kRowWidth, height)).Owner();
  const float side = height - 24;
  Object& frame =
      ui::Plate(row, At(anchor::kLeft, height / 2, 0, side, side), engine::Lerp(tint, engine::kWhite, 0.35F)).Owner();
  ui::Picture(frame, icon, ui::Inside(10));
  return row;
}

PriceButton AddPriceButton(Object& parent, std::string name, const ui::Placement& place, const Sprite& currency,
                           std::string price) {
  ui::Button& button = ui::BlankButton(parent, std::move(name), place);
  const float width = std::min(place.size.x - 44, 240.0F);
  return {button, ui::PriceTag(ui::FaceOf(button), currency, At(0, 0, width, 72), std::move(price))};
}

Offer AddOffer(Object& parent, const ui::Placement& place, Color color, const std::string& heading,
               const Sprite& picture) {
  Object& card = ui::Card(parent, place, color).Owner();
  // Leaves room for the heading and the button: a 232 by 440 card gives min(188, 190) = 188. The
  // card must be wider than 44 and higher than 250, or the side is not positive.
  const float side = std::min(place.size.x - 44, place.size.y - 250);
  ui::Disc(card, At(0, 34, side, side), engine::kWhite.WithAlpha(0.25F));
  ui::Picture(card, picture, At(0, 34, side, side));
  return {card, ui::Label(card, heading, At(anchor::kTop, 0, -54, place.size.x - 36, 60), 48)};
}

ui::Placement OfferButtonPlace(const Offer& offer) {
  // Needs a UiRect on the offer's root. A 232 wide card gets a button of 200, and from 352 on the
  // width stays at 320.
  return At(anchor::kBottom, 0, 92, std::min(offer.root.Require<engine::UiRect>().Size().x - 32, 320.0F), 124);
}

// The reason takes two lines, since one would shrink it past reading on a button of an offer.
Object& AddOfflineFace(Object& face, float width, float size) {
  Object& offline = ui::Group(face, "offline");
  ui::Label(offline, "No Internet", At(0, size / 2, width, size + 2), size);
  ui::Label(offline, "Connection", At(0, -size / 2, width, size + 2), size);
  offline.SetActive(false);
  return offline;
}

Sprite GunIcon(int gun, int grade) {
  // Runs once, on the first call, and fills the array gun by gun with grades counted from 1.
  static const auto sprites = [] {
    std::array<Sprite, kGunCount * kGunLookCount> all;
    for (int i = 0; i < std::ssize(all); ++i) {
      // Captures i by value, so each model keeps its own index even if it is built later.
      all[i] = icons::FromModel([i] { return GunModel(i / kGunLookCount, i % kGunLookCount + 1); },
                                {.yaw = -75, .pitch = 12, .roll = 25, .size = 320, .outline = 8});
    }
    return all;
  }();
  // Grade 1 of gun 2 is at 2 * kGunLookCount. An index beyond the array throws, but a grade
  // outside 1 to kGunLookCount can land on another gun's icon.
  return sprites.at(gun * kGunLookCount + grade - 1);
}

Sprite ChestIcon(int kind) {
  static const auto sprites = [] {
    std::array<Sprite, chests::kKindCount> all;
    for (int i = 0; i < chests::kKindCount; ++i) {
      all[i] = icons::FromModel([i] { return chests::Closed(i); }, {.yaw = -25, .pitch = 15, .size = 256});
    }
    return all;
  }();
  // Kinds run from 0 to kKindCount - 1; others throw.
  return sprites.at(kind);
}

// Two guns share a colour: 0 and 1 are grey, 2 and 3 blue, 4 and 5 purple. Gun 6 would throw, so
// more guns need more colours here.
Color RarityOf(int gun) { return std::array{ui::kGrey, ui::kBlue, ui::kPurple}.at(gun / 2); }

}  // namespace shops
}  // namespace content
