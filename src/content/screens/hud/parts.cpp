/*
 * Holds the pieces that several of the screens share: helpers that hide, reveal and line up
 * objects, the "have / need" text, the title emblem, and icons rendered from small models. The
 * models are put together from simple solids in code, and each icon function renders its model
 * once and then hands out the same sprite.
 */
#include "content/screens/hud/parts.h"

#include "content/art/icons.h"
#include "content/art/palette.h"
#include "content/templates/actors/hero.h"
#include "core/forms/curtain.h"
#include "engine/ui/grid_layout.h"

namespace content::hud {

using namespace palette;
using ui::At;

namespace {

constexpr engine::PortraitStyle kSideOn{.yaw = -28, .pitch = 16};

// The row is centred on the origin: three pairs 0.75 apart stand at -0.75, 0 and 0.75. The axle's
// height equals the radius, so the wheels rest on the ground at height 0.
void AddWheels(Model& model, float spacing, int pairs, float radius) {
  const float first = -spacing * static_cast<float>(pairs - 1) / 2;
  model.Rod({first, radius, -0.62F}, {first, radius, 0.62F}, radius, kSlate, 10).Repeat(pairs, {spacing, 0, 0});
  // The hubs are 0.06 longer than the wheels on either side, or they would be buried inside them.
  model.Rod({first, radius, -0.68F}, {first, radius, 0.68F}, radius * 0.4F, kGold, 8).Repeat(pairs, {spacing, 0, 0});
}

Model Locomotive() {
  Model model;
  AddWheels(model, 0.75F, 3, 0.33F);
  model.Rod({-1.15F, 0.95F, 0}, {0.3F, 0.95F, 0}, 0.48F, kTeal, 10);
  model.Block({0.7F, 0.5F, 0}, {0.9F, 1.35F, 1.1F}, kRed);
  // Slightly wider than the cab, 1.14 against 1.1, so the light shows on both of its sides.
  model.Box({0.7F, 1.4F, 0}, {0.5F, 0.45F, 1.14F}, kLamplight);
  model.Block({0.7F, 1.85F, 0}, {1.15F, 0.16F, 1.3F}, kSlate);
  model.Lathe({-0.75F, 1.35F, 0}, {{0.16F, 0}, {0.16F, 0.35F}, {0.3F, 0.65F}}, kGold);
  return model;
}

Model Cage() {
  Model model;
  model.Block({0, 0, 0}, {1.6F, 0.2F, 1.3F}, kWood);
  // One post, mirrored along both axes, makes the four corners.
  model.Block({0.68F, 0, 0.52F}, {0.16F, 1.7F, 0.16F}, kSteel).MirrorX().MirrorZ();
  model.Box({0, 0.65F, 0.52F}, {1.4F, 0.16F, 0.1F}, kGold).MirrorZ();
  model.Block({0, 1.6F, 0}, {1.7F, 0.4F, 1.4F}, kRed, {0.4F, 0.4F});
  model.Cylinder({0, 2, 0}, 0.07F, 0.45F, kSlate);
  return model;
}

Model Cart() {
  Model model;
  AddWheels(model, 0.9F, 2, 0.28F);
  model.Block({0, 0.35F, 0}, {1.4F, 0.8F, 0.95F}, kRust, {1.25F, 1.2F});
  model.Block({0, 1.1F, 0}, {1.9F, 0.14F, 1.25F}, kSteel);
  model.Ball({-0.35F, 1.3F, 0}, 0.38F, kCrystal).Repeat(2, {0.65F, -0.05F, 0.05F});
  return model;
}

Model Rails() {
  Model model;
  model.Block({-0.6F, 0, 0}, {0.32F, 0.14F, 1.6F}, kWood).Repeat(3, {0.6F, 0, 0});
  model.Block({0, 0.14F, 0.45F}, {1.9F, 0.18F, 0.18F}, kSteel).MirrorZ();
  return model;
}

}  // namespace

Object& Off(Object& object) {
  object.SetActive(false);
  return object;
}

Object& ShownWhile(Object& parent, std::function<bool()> condition, float delay) {
  Object& shown = Off(ui::Group(parent, "occasional"));
  // The curtain sits on the parent, because the group is switched off while its condition still
  // has to be watched.
  parent.Add<game::Curtain>(shown, std::move(condition), delay);
  return shown;
}

Object& List(Object& parent, std::string name, Vec2 corner, Vec2 offset, Vec2 cell, float gap, int columns) {
  // The corner serves as both anchors and as the pivot, so the offset is measured from the
  // parent's corner to the list's own.
  Object& list = ui::Group(parent, std::move(name), {corner, corner, corner, offset, cell});
  auto& layout = list.Add<engine::GridLayout>();
  layout.cell_size = cell;
  layout.spacing = {gap, gap};
  layout.columns = columns;
  // A corner in the right half sends an incomplete last row to the right.
  layout.last_row_right = corner.x > 0.5F;
  return list;
}

Ratio AddRatio(Object& parent, Vec2 at, float width, float size) {
  // With a width of 200 and a size of 50, the stroke gets 30 and each number 85. Their middles lie
  // 57.5 to either side, so the text spans exactly -100 to 100.
  const float stroke = size * 0.6F;
  const float side = (width - stroke) / 2;
  const float apart = (side + stroke) / 2;
  ui::Text& have =
      ui::Label(parent, "0", At(at.x - apart, at.y, side, size), size, engine::kWhite, ui::TextAlign::kRight);
  ui::Label(have.Owner(), "/", At(apart, 0, stroke, size), size);
  // The stroke and this number are children of `have`, so their offsets start from its middle:
  // 57.5 leads back to the centre and 115 to the right half.
  return {have, ui::Label(have.Owner(), "0", At(2 * apart, 0, side, size), size, ui::kYellow, ui::TextAlign::kLeft)};
}

void AddEmblem(Object& parent, float y) {
  Object& emblem = ui::Group(parent, "emblem", At(0, y, 0, 0));
  ui::Rays(emblem, At(0, 90, 1000, 1000), kLamplight.WithAlpha(0.45F));
  ui::Picture(emblem, HeroIcon(), At(0, 110, 520, 520));
  ui::Ribbon(emblem, "FERROWICK", At(0, -210, 820, 210), ui::kOrange);
}

engine::Sprite HeroIcon() {
  // A local static is initialised on the first call, so the model is not rendered again however
  // many screens ask for the picture.
  static const engine::Sprite sprite = icons::FromModel(HeroModel, {.yaw = -20, .pitch = 8, .size = 384});
  return sprite;
}

engine::Sprite TrainIcon() {
  static const engine::Sprite sprite = icons::FromModel(Locomotive, kSideOn);
  return sprite;
}

engine::Sprite LiftIcon() {
  static const engine::Sprite sprite = icons::FromModel(Cage, kSideOn);
  return sprite;
}

engine::Sprite TrolleyIcon() {
  static const engine::Sprite sprite = icons::FromModel(Cart, kSideOn);
  return sprite;
}

engine::Sprite RailIcon() {
  static const engine::Sprite sprite = icons::FromModel(Rails, {.yaw = -35, .pitch = 45});
  return sprite;
}

}  // namespace content::hud
