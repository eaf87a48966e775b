/*
 * Builds the game's interface in layers: Group makes a child with a rectangle, Picture puts an
 * image on it, and cards, buttons, bars and tags are stacked from those. Text and icon sizes
 * mostly follow the height in the Placement, so callers scale a control through that alone.
 * Results refer to live parts of the object tree, which callers can go on changing. Child names
 * and order matter, since Hand's clip finds its target by name and FaceOf by position. The World
 * functions put the same parts on a canvas inside the scene.
 */
#include "content/art/theme.h"

#include <algorithm>

#include "content/art/icons.h"
#include "content/art/palette.h"
#include "content/art/theme_sprites.h"
#include "core/forms/gives_way_to_panels.h"
#include "engine/animation/clip_player.h"
#include "screens/tutorial/one_hand.h"

namespace content::ui {
namespace {

using engine::Clip;
using engine::kOne;
using engine::UiRect;

// The clips started in this file all pass through here, so each one gets real_time.
void Animate(Object& element, const engine::SharedClip& clip) {
  element.Add<engine::ClipPlayer>(clip).real_time = true;
}

/// The parent's height, and its width less these margins.
Placement Between(float left, float right) {
  // Stretches with the parent and shifts by half the difference of the margins. Left 100 and right
  // 12 make it 112 narrower and move its centre 44 to the right.
  return {{0, 0}, {1, 1}, anchor::kCenter, {(left - right) / 2, 0}, {-left - right, 0}};
}

// A button 100 high gets text of 42. The cap of 64 takes over at a height of about 152.
float CaptionSize(const Placement& button) { return std::min(64.0F, button.size.y * 0.42F); }

/// The amount keeps a little way from the icon, so that a long one does not run into it.
Tag FillTag(Object& root, const Sprite& icon, float icon_size, float icon_x, float text_size) {
  // Half the icon is 0.5 of its size, so 0.58 leaves a gap of 0.08. In a price tag 100 high, the
  // icon ends at 100 and the text area starts at 108.
  Text& amount = Label(root, "", Between(icon_x + icon_size * 0.58F, 12), text_size);
  return {root, Picture(root, icon, At(anchor::kLeft, icon_x, 0, icon_size, icon_size)), amount};
}

}  // namespace

Object& Group(Object& parent, std::string name, const Placement& place) {
  Object& group = UiRect::Create(parent, std::move(name), place).Owner();
  // Takes over the parent's layer, so parts nested through these helpers end up on the layer of
  // the object they were built under.
  group.SetLayer(parent.GetLayer());
  return group;
}

Image& Picture(Object& parent, const Sprite& sprite, const Placement& place, Color tint) {
  Image& image = Group(parent, "picture", place).Add<Image>();
  image.sprite = sprite;
  image.color = tint;
  return image;
}

Image& Plate(Object& parent, const Placement& place, Color color) {
  return Picture(parent, sprites::Plate(), place, color);
}
Image& Pill(Object& parent, const Placement& place, Color color) {
  return Picture(parent, sprites::Pill(), place, color);
}
Image& Disc(Object& parent, const Placement& place, Color color) {
  return Picture(parent, sprites::Disc(), place, color);
}
Image& Card(Object& parent, const Placement& place, Color color) {
  return Picture(parent, sprites::Card(), place, color);
}

Object& Panel(Object& parent, const Placement& place, const std::string& title, Color ribbon) {
  Object& panel = Picture(parent, sprites::Panel(), place).Owner();
  panel.SetName("panel");
  UiRect& rect = panel.Require<UiRect>();
  rect.blocks_pointer = true;
  if (!title.empty())
    Ribbon(panel, title, At(anchor::kTop, 0, 0, std::min(620.0F, rect.Size().x * 0.72F), 120), ribbon);
  return panel;
}

// Reverses the pointer blocking that Panel turns on, so call it after the panel is made.
void PassDragsToStick(Object& panel) {
  UiRect& rect = panel.Require<UiRect>();
  rect.blocks_pointer = false;
  rect.passes_drags = true;
  panel.Add<game::PassesDragsToStick>();
}

Text& Ribbon(Object& parent, const std::string& title, const Placement& place, Color color) {
  Object& ribbon = Group(parent, "ribbon", place);
  const float height = place.size.y;
  for (const Vec2& end : {anchor::kLeft, anchor::kRight}) {
    // The darker ends are made before the main card so that it lies over their inner halves.
    Card(ribbon, At(end, 0, -height * 0.1F, height * 0.8F, height * 0.72F), color.Shaded(0.72F));
  }
  Card(ribbon, Inside(), color);
  Placement caption = Between(30, 30);
  // Raises the caption by half the lip, to centre it on the card's face instead of its full
  // height.
  caption.position.y = sprites::kLip / 2;
  return Label(ribbon, title, caption, height * 0.5F);
}

Image& Backdrop(Object& parent, Color color) {
  constexpr float kOverhang = 400;
  // A negative inset grows the rectangle, here by 400 past the parent on every side.
  Image& backdrop = Picture(parent, {}, Inside(-kOverhang), color);
  backdrop.Sibling<UiRect>()->blocks_pointer = true;
  return backdrop;
}

Text& Label(Object& parent, std::string text, const Placement& place, float size, Color color, TextAlign align) {
  // Note sets its own brown, so the colour has to be assigned after it returns.
  Text& label = Note(parent, std::move(text), place, size, align);
  label.color = color;
  label.outline = palette::kInk;
  return label;
}

Text& Note(Object& parent, std::string text, const Placement& place, float size, TextAlign align) {
  Text& note = Group(parent, "text", place).Add<Text>();
  note.text = std::move(text);
  note.size = size;
  note.align = align;
  note.color = kBrown;
  return note;
}

Text& Gain(Object& parent, std::string text, const Placement& place, float size, TextAlign align) {
  constexpr Color kDeepGreen = Color::Hex(0x1d8428);
  Text& gain = Note(parent, std::move(text), place, size, align);
  gain.color = kDeepGreen;
  return gain;
}

Button& BlankButton(Object& parent, std::string name, const Placement& place, Color color) {
  Object& button = Card(parent, place, color).Owner();
  button.SetName(std::move(name));
  // The face leaves out the lip at the bottom: it is shorter by kLip and raised by half of that,
  // which keeps the top edges level. It has to be the first child, because FaceOf relies on that.
  Group(button, "face", {{0, 0}, {1, 1}, anchor::kCenter, {0, sprites::kLip / 2}, {0, -sprites::kLip}});
  return button.Add<Button>();
}

// Works only for buttons from BlankButton, directly or through the other button helpers. Putting
// another child before the face would send captions and icons to the wrong object.
Object& FaceOf(const Button& button) { return *button.Owner().Children().front(); }

Button& TextButton(Object& parent, const std::string& text, const Placement& place, Color color) {
  Button& button = BlankButton(parent, text, place, color);
  // Goes on the face, not the button, so that the caption is centred above the lip.
  Label(FaceOf(button), text, Between(24, 24), CaptionSize(place));
  return button;
}

Button& IconButton(Object& parent, std::string name, const Sprite& icon, const Placement& place, Color color) {
  Button& button = BlankButton(parent, std::move(name), place, color);
  Picture(FaceOf(button), icon, Inside(place.size.y * 0.13F));
  return button;
}

Button& AdvertButton(Object& parent, const std::string& text, const Placement& place) {
  Button& button = BlankButton(parent, text, place, kYellow);
  const float mark = std::min(100.0F, place.size.y * 0.66F);
  Picture(FaceOf(button), icons::Advert(), At(anchor::kLeft, 22 + mark / 2, 0, mark, mark));
  // The text area starts 6 beyond the mark at any size. At a height of 120 the mark is 79.2 wide
  // and ends at 101.2, and the text begins at 107.2.
  Label(FaceOf(button), text, Between(28 + mark, 24), CaptionSize(place));
  return button;
}

Button& CloseButton(Object& panel) {
  return IconButton(panel, "close", icons::Cross(), At(anchor::kTopRight, -44, -16, 120, 124), kScarlet);
}

Bar AddBar(Object& parent, const Placement& place, Color color) {
  Object& root = Pill(parent, place, palette::kInk).Owner();
  // The rim is 14 percent of the height, held between 4 and 7. A bar 26 high would get 3.64 and so
  // gets 4. Trough and fill share this inset, so a full bar hides the trough.
  const Placement inner = Inside(std::clamp(place.size.y * 0.14F, 4.0F, 7.0F));
  Pill(root, inner, palette::kSlate);
  return {root, Picture(root, sprites::BarFill(), inner, color)};
}

Tag PriceTag(Object& parent, const Sprite& icon, const Placement& place, std::string amount) {
  const float height = place.size.y;
  const Tag tag = FillTag(Group(parent, "price", place), icon, height, height / 2, height * 0.72F);
  tag.amount.text = std::move(amount);
  return tag;
}

Tag Counter(Object& parent, const Sprite& icon, const Placement& place) {
  const float height = place.size.y;
  // The icon is larger than the pill and hangs over its left end. At a height of 70 it is 87.5
  // wide around 24.5, so it sticks out by 19.25.
  return FillTag(Pill(parent, place).Owner(), icon, height * 1.25F, height * 0.35F, height * 0.66F);
}

Object& AdvertMark(Object& parent) {
  Object& mark = Picture(parent, icons::Advert(), At(anchor::kTopRight, -14, -10, 76, 76)).Owner();
  mark.SetLocalRotation(engine::Euler(0, 0, -10));
  return mark;
}

Object& Badge(Object& parent, const std::string& text) {
  const float width = 36 + 24 * static_cast<float>(text.size());
  // Subtracting half the width keeps the right edge 16 beyond the parent's corner, so longer text
  // grows to the left. A single character gives a width of 60, equal to the height.
  Object& badge = Pill(parent, At(anchor::kTopRight, 16 - width / 2, -12, width, 60), palette::kInk).Owner();
  Pill(badge, Inside(5), kScarlet);
  Label(badge, text, Between(8, 8), 36);
  Throb(badge);
  return badge;
}

Object& Hand(Object& parent, Vec2 point, float degrees) {
  static const engine::SharedClip tap =
      Clip::Loop(0.9F)
          .Move("picture", {{0, {0, -46, 0}}, {0.45F, {}}, {0.6F, {}}})
          .Scale("picture", {{0, kOne}, {0.4F, kOne}, {0.52F, Vec3(0.86F)}, {0.75F, kOne}});
  // The group has no size and sits on the point, and the picture pivots on its fingertip. Rotating
  // the group therefore swings the hand while the finger stays on the target.
  Object& hand = Group(parent, "hand", At(point.x, point.y, 0, 0));
  hand.SetLocalRotation(engine::Euler(0, 0, degrees));
  Picture(hand, icons::Hand(), {.pivot = icons::kFingertip, .size = {190, 190}});
  Animate(hand, tap);
  hand.Add<game::OneHand>();
  return hand;
}

Image& Rays(Object& parent, const Placement& place, Color color) {
  static const engine::SharedClip turn = Clip::Loop(4).Spin("", {0, 0, -60});
  Image& rays = Picture(parent, sprites::Rays(), place, color);
  Animate(rays.Owner(), turn);
  return rays;
}

void PopIn(Object& element) {
  // The empty path means the element itself. The scale overshoots to 1.03 at 0.6 * 0.22 = 0.13
  // seconds and then settles at 1. The clip is made on the first call and shared afterwards.
  static const engine::SharedClip pop = Clip::Once(0.22F).Scale("", {{0, Vec3(0.82F)}, {0.6F, Vec3(1.03F)}, {1, kOne}});
  Animate(element, pop);
}

void Throb(Object& element) {
  static const engine::SharedClip throb = Clip::Loop(1.1F).Scale("", {{0, kOne}, {0.5F, Vec3(1.09F)}});
  Animate(element, throb);
}

engine::Joystick& AddJoystick(Object& parent) {
  Object& area = Group(parent, "joystick");
  Object& ring = Picture(area, sprites::Ring(), At(0, 0, 330, 330), engine::kWhite.WithAlpha(0.8F)).Owner();
  // The knob is a child of the ring, so hiding the ring hides both until it is switched on again.
  Object& knob = Disc(ring, At(0, 0, 150, 150), palette::kInk.WithAlpha(0.35F)).Owner();
  Disc(knob, Inside(7), engine::kWhite);
  ring.SetActive(false);

  auto& joystick = area.Add<engine::Joystick>();
  joystick.ring = ring;
  joystick.knob = knob;
  return joystick;
}

Object& WorldSign(Object& parent, std::string name, Vec3 at) {
  Object& sign = parent.AddChild(std::move(name), at);
  sign.Add<engine::WorldCanvas>();
  return sign;
}

Text& WorldLabel(Object& parent, std::string text, Vec3 at, float size, Color color) {
  // The size sets both the text and the height of its box.
  return Label(WorldSign(parent, "label", at), std::move(text), At(0, 0, 560, size), size, color);
}

Bar WorldBar(Object& parent, Vec3 at, Color color, float width) {
  Object& sign = WorldSign(parent, "bar", at);
  // Returns the sign as the root in place of the bar's own, so that callers who move or hide it
  // take the canvas along. WorldCounter does the same.
  return {sign, AddBar(sign, At(0, 0, width, 26), color).fill};
}

Tag WorldCounter(Object& parent, const Sprite& icon, Vec3 at) {
  Object& sign = WorldSign(parent, "counter", at);
  // The shift of 8 to the right roughly makes up for the icon that hangs over on the left.
  const Tag tag = Counter(sign, icon, At(8, 0, 190, 70));
  return {sign, tag.icon, tag.amount};
}

}  // namespace content::ui
