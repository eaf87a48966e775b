#pragma once

#include "content/art/theme.h"
#include "engine/animation/animator.h"

namespace game {
class MenuUI;
class WinRewardUI;
}  // namespace game

/// What the shops' screens share among themselves.
namespace content::shops {

using engine::Color;
using engine::Object;
using engine::Sprite;
using ui::At;
namespace anchor = engine::anchor;

void AddUpgradeScreens(Object& layer, game::MenuUI& menu);
void AddTrapScreen(Object& layer, game::MenuUI& menu);
void AddExchangeScreen(Object& layer, game::MenuUI& menu);
void AddWeaponScreens(Object& layer, game::MenuUI& menu);
void AddChestShop(Object& layer, game::MenuUI& menu);
void AddStore(Object& layer, game::MenuUI& menu);
void AddChestOpenings(Object& layer, game::MenuUI& menu);

/// A hidden form that fills the layer.
template <class Form>
Form& AddScreen(Object& layer, std::string name) {
  Object& screen = ui::Group(layer, std::move(name));
  screen.SetActive(false);
  return screen.Add<Form>();
}

template <class Element>
Element& Hidden(Element& element) {
  element.SetActive(false);
  return element;
}

/// A panel at the bottom, which leaves the joystick free to walk away.
Object& AddSheet(Object& screen, float height, const std::string& title, Color ribbon);

/// A panel in the middle of a dimmed screen.
Object& AddDialog(Object& screen, float height, const std::string& title, Color ribbon);

/// A sunken row, that far below the panel's top, with an icon at its left.
Object& AddRow(Object& panel, float depth, float height, const Sprite& icon, Color tint);

struct PriceButton {
  ui::Button& button;
  ui::Tag tag;
};
PriceButton AddPriceButton(Object& parent, std::string name, const ui::Placement& place, const Sprite& currency,
                           std::string price = "");

/// A coloured card with a heading and a picture, and room for a button at `OfferButtonPlace`.
struct Offer {
  Object& root;
  ui::Text& heading;
};
Offer AddOffer(Object& parent, const ui::Placement& place, Color color, const std::string& heading,
               const Sprite& picture);
ui::Placement OfferButtonPlace(const Offer& offer);

/// The face that a timed reward's button shows while the clock does not answer, hidden until then.
Object& AddOfflineFace(Object& face, float width, float size);

/// Grades count from 1; the pictures stop changing at `kGunLookCount`.
inline constexpr int kGunLookCount = 4;
Sprite GunIcon(int gun, int grade = kGunLookCount);
Sprite ChestIcon(int kind);

/// Grey, blue or purple.
Color RarityOf(int gun);

/// A hidden view of the chests. Each opens when its "state" is 1, and then raises the event `kOpened`.
struct ChestViewer {
  static constexpr const char* kOpened = "Opened";

  game::WinRewardUI& form;
  std::vector<engine::Ref<engine::Animator>> chests;
};
ChestViewer AddChestViewer(Object& parent, const ui::Placement& place);

}  // namespace content::shops
