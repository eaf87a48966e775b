#pragma once

#include <string>

#include "engine/ui/button.h"
#include "engine/ui/canvas.h"
#include "engine/ui/image.h"
#include "engine/ui/joystick.h"
#include "engine/ui/text.h"

/// The look of the interface. Each function adds a child on top of the earlier ones; lengths are canvas units, of
/// which the screen has at least 1080 by 1920.
///
///     Object& panel = ui::Panel(screen, ui::At(0, 0, 900, 600), "SAWMILL");
///     ui::Note(panel, "Turns logs into boards.", ui::At(0, 80, 800, 60));
///     ui::TextButton(panel, "BUILD", ui::At(0, -150, 400, 140)).OnClick.Add(&form, &Form::Build);
///     ui::CloseButton(panel).OnClick.Add(&form, &Form::Close);
namespace content::ui {

using engine::Button;
using engine::Color;
using engine::Image;
using engine::Object;
using engine::Placement;
using engine::Sprite;
using engine::Text;
using engine::TextAlign;
using engine::Vec2;
using engine::Vec3;
namespace anchor = engine::anchor;

// Bright enough for buttons and ribbons.
inline constexpr Color kGreen = Color::Hex(0x72d93f);
inline constexpr Color kBlue = Color::Hex(0x45a8ff);
inline constexpr Color kYellow = Color::Hex(0xffcf33);
inline constexpr Color kOrange = Color::Hex(0xff9336);
inline constexpr Color kScarlet = Color::Hex(0xff5a4f);
inline constexpr Color kPurple = Color::Hex(0xb070ff);
inline constexpr Color kAqua = Color::Hex(0x36cfc3);
inline constexpr Color kGrey = Color::Hex(0xb4c2d6);

inline constexpr Color kWell = Color::Hex(0xf0d9ae);          // A field sunk into a panel.
inline constexpr Color kBrown = Color::Hex(0x6b4630);         // Plain text on a panel.
inline constexpr Color kSmoke = Color::Hex(0x2b2738, 0.62F);  // Behind text that floats over the game.
inline constexpr Color kDusk = Color::Hex(0x1d1930, 0.78F);   // Over the game, behind a pop-up.

/// With its centre at (x, y) from the parent's centre, or from one of the points in `anchor`.
inline Placement At(float x, float y, float width, float height) {
  return Placement::Centered({x, y}, {width, height});
}
inline Placement At(Vec2 from, float x, float y, float width, float height) {
  return Placement::At(from, {x, y}, {width, height});
}
inline Placement Inside(float margin = 0) { return Placement::Filling({margin, margin}); }

// Surfaces. Only panels and backdrops keep the pointer from the game.

/// Shows nothing.
Object& Group(Object& parent, std::string name, const Placement& place = Inside());

Image& Picture(Object& parent, const Sprite& sprite, const Placement& place, Color tint = engine::kWhite);

/// Flat, with small round corners, with round ends, and round.
Image& Plate(Object& parent, const Placement& place, Color color = kWell);
Image& Pill(Object& parent, const Placement& place, Color color = kSmoke);
Image& Disc(Object& parent, const Placement& place, Color color);

/// Thick and outlined, as buttons are.
Image& Card(Object& parent, const Placement& place, Color color);

/// A cream board. A title stands on a ribbon that reaches 60 above its top edge and 60 below.
Object& Panel(Object& parent, const Placement& place, const std::string& title = "", Color ribbon = kBlue);

/// For a panel that walking away closes: a drag that starts on it steers the hero, at once off its buttons and from a
/// button once it travels, without pressing that button.
void PassDragsToStick(Object& panel);

Text& Ribbon(Object& parent, const std::string& title, const Placement& place, Color color = kBlue);

/// Covers the whole screen, also from a parent that is somewhat smaller.
Image& Backdrop(Object& parent, Color color = kDusk);

// Text. It shrinks to fit its width.

/// Outlined in ink.
Text& Label(Object& parent, std::string text, const Placement& place, float size = 52, Color color = engine::kWhite,
            TextAlign align = TextAlign::kCenter);

/// Plain, for panels.
Text& Note(Object& parent, std::string text, const Placement& place, float size = 42,
           TextAlign align = TextAlign::kCenter);

/// Plain and green, for what a purchase brings.
Text& Gain(Object& parent, std::string text, const Placement& place, float size, TextAlign align = TextAlign::kCenter);

// Buttons. Make them at least 120 each way.

/// An empty one. `FaceOf` is the group to fill, which leaves out its lower lip.
Button& BlankButton(Object& parent, std::string name, const Placement& place, Color color = kGreen);
Object& FaceOf(const Button& button);

/// Its object is named after the text.
Button& TextButton(Object& parent, const std::string& text, const Placement& place, Color color = kGreen);
Button& IconButton(Object& parent, std::string name, const Sprite& icon, const Placement& place, Color color = kBlue);

/// With the advert's mark before the text.
Button& AdvertButton(Object& parent, const std::string& text, const Placement& place);

/// Named "close", on the panel's upper right corner.
Button& CloseButton(Object& panel);

// Amounts.

struct Bar {
  Object& root;
  Image& fill;
};
Bar AddBar(Object& parent, const Placement& place, Color color = kGreen);

struct Tag {
  Object& root;
  Image& icon;
  Text& amount;
};

/// An icon and a number, both sized by the height: bare for a button, and on a dark pill.
Tag PriceTag(Object& parent, const Sprite& icon, const Placement& place, std::string amount = "");
Tag Counter(Object& parent, const Sprite& icon, const Placement& place);

// Things that draw the eye. They move in real time.

/// On the parent's upper right corner.
Object& AdvertMark(Object& parent);
Object& Badge(Object& parent, const std::string& text = "!");

/// A hand that keeps tapping a point, measured from the parent's centre. It reaches down and to the right of it,
/// unless it is turned. It shows only while no later hand is up (`game::OneHand`).
Object& Hand(Object& parent, Vec2 point = {}, float degrees = 25);

/// Slowly turning beams of light, to put behind a prize.
Image& Rays(Object& parent, const Placement& place, Color color = kYellow);

/// Makes an element spring up whenever it is shown, or throb for as long as it is.
void PopIn(Object& element);
void Throb(Object& element);

/// Fills the parent. Add it before all that should take the pointer from it.
engine::Joystick& AddJoystick(Object& parent);

// In the world. All of the above can be added to a sign, where it is about as large as on the screen.

/// A world canvas that faces the screen and is drawn over the scene.
Object& WorldSign(Object& parent, std::string name, Vec3 at);

/// Each on a sign of its own, which is `root` or the text's parent.
Text& WorldLabel(Object& parent, std::string text, Vec3 at, float size = 56, Color color = engine::kWhite);
Bar WorldBar(Object& parent, Vec3 at, Color color = kGreen, float width = 130);
Tag WorldCounter(Object& parent, const Sprite& icon, Vec3 at);

}  // namespace content::ui
