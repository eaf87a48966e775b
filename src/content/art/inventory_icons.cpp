/*
 * Draws the inventory's pictures from small models built in code and hands them out by name. The
 * builders stand their shapes upright along y, and a portrait style tilts the finished model.
 * Larger items reuse smaller ones: the sword starts as a blade, a bundle is three sticks.
 * InventoryItem gathers the results in one table that is filled on its first call and only read
 * after that.
 */
#include "content/art/inventory_icons.h"

#include <fmt/core.h>

#include <map>

#include "content/art/icons.h"
#include "content/art/items.h"
#include "content/art/palette.h"
#include "engine/platform/assets.h"

namespace content::icons {
namespace {

using namespace palette;

constexpr engine::PortraitStyle kSlanted{.yaw = -15, .pitch = 8, .roll = -45};

Model Blade() {
  Model model;
  // With four sides the lathe gives a square bar whose flats face x and z. Scaling z by 0.35
  // flattens it into a blade, and the last radius of 0 closes it in a point.
  model.Lathe({0, 0, 0}, {{0.2F, 0}, {0.22F, 1.1F}, {0, 1.45F}}, kSteel.Shaded(1.2F), 4).Scale({1, 1, 0.35F});
  // Reaches from -0.3 up to the blade's foot. Sword covers it with guard and grip, so it shows
  // only on the loose blade.
  model.Block({0, -0.3F, 0}, {0.09F, 0.3F, 0.06F}, kSlate);
  return model;
}

Model Sword() {
  Model model = Blade();
  model.Rounded({0, 0, 0}, {0.8F, 0.16F, 0.2F}, 0.04F, kGold);
  model.Cylinder({0, -0.42F, 0}, 0.09F, 0.4F, kWoodDark);
  model.Ball({0, -0.48F, 0}, 0.13F, kGold);
  return model;
}

Model Handle() {
  Model model;
  model.Lathe({0, 0, 0}, {{0.15F, 0}, {0.11F, 0.12F}, {0.12F, 1.3F}}, kWoodLight);
  model.Cylinder({0, 0.2F, 0}, 0.14F, 0.1F, kRed).Repeat(3, {0, 0.16F, 0});
  return model;
}

Model AxeHead() {
  Model model;
  model.Extrude(
      {0, 0, 0},
      {{0.5F, -0.5F}, {0.62F, 0}, {0.5F, 0.5F}, {-0.1F, 0.22F}, {-0.55F, 0.22F}, {-0.55F, -0.22F}, {-0.1F, -0.22F}},
      0.2F, kRed);
  // Placing this outline at x = 0.55 keeps its origin inside it, as Extrude needs. The extra 0.02
  // of depth lifts the steel 0.01 clear of the red on both faces.
  model.Extrude({0.55F, 0, 0}, {{-0.08F, -0.52F}, {0.12F, -0.58F}, {0.26F, 0}, {0.12F, 0.58F}, {-0.08F, 0.52F}}, 0.22F,
                kSteel.Shaded(1.3F));
  return model;
}

Model Keg() {
  Model model;
  model.Lathe({0, 0, 0}, {{0.38F, 0}, {0.48F, 0.33F}, {0.48F, 0.67F}, {0.38F, 1}}, kStone, 10).Mottle();
  model.Cylinder({0, 0.2F, 0}, 0.49F, 0.09F, kSlate, 10).Repeat(2, {0, 0.51F, 0});
  model.Cone({0, 1, 0}, 0.3F, 0.22F, kInk.Shaded(1.6F));
  return model;
}

Model Stick(Color color) {
  Model model;
  model.Cylinder({0, 0, 0}, 0.2F, 1.1F, color);
  model.Cylinder({0, 0.42F, 0}, 0.215F, 0.24F, kCream);
  return model;
}

Model Bundle(Color color) {
  Model model;
  // The sticks' axes end up about 0.42 apart, just over their 0.4 diameter, so they stand side by
  // side without cutting into each other.
  model.Add(Stick(color), {0, 0, 0.24F}).Around(3);
  model.Rod({0, 1.1F, 0}, {0.15F, 1.42F, 0}, 0.04F, kWoodLight);
  model.Ball({0.17F, 1.48F, 0}, 0.13F, kGold).Glow();
  return model;
}

Model Potion() {
  Model model;
  model.Ball({0, 0, 0}, 0.5F, kPink, 10);
  model.Lathe({0, 0.36F, 0}, {{0.3F, 0}, {0.16F, 0.16F}, {0.16F, 0.34F}, {0.23F, 0.36F}, {0.23F, 0.44F}}, kIce);
  model.Cylinder({0, 0.8F, 0}, 0.14F, 0.18F, kWood);
  return model;
}

/// A pale shape that says what belongs in an empty hand.
Sprite Ghost(Model (*make)(), engine::PortraitStyle style) {
  // The style is a by-value copy, so this leaves kSlanted unchanged for the other icons.
  style.ink = kDirt;
  const auto pale = [make] {
    Model model = make();
    model.All().Paint(kDirt).Glow();
    return model;
  };
  return FromModel(pale, style);
}

}  // namespace

Sprite InventoryItem(std::string_view name) {
  static const std::map<std::string_view, Sprite> sprites{
      {"no_sword", Ghost(Sword, kSlanted)},
      {"no_axe", Ghost(items::Axe, {.yaw = -70, .pitch = 10, .roll = -35})},
      {"sword", FromModel(Sword, kSlanted)},
      {"axe", Axe()},
      {"keg", FromModel(Keg)},
      {"cartridge", FromModel([] { return Stick(kRed); }, kSlanted)},
      {"grey_dynamite", FromModel([] { return Bundle(kStone); }, {.roll = -20})},
      {"red_dynamite", FromModel([] { return Bundle(kRed); }, {.roll = -20})},
      {"potion", FromModel(Potion)},
      {"coin", Coin()},
      {"blade", FromModel(Blade, kSlanted)},
      {"handle", FromModel(Handle, kSlanted)},
      {"axe_head", FromModel(AxeHead, {.yaw = -20, .pitch = 12, .roll = -15})},
  };
  const auto found = sprites.find(name);
  if (found == sprites.end())
    throw engine::FatalError(fmt::format("InventorySettings.json names an unknown Icon, \"{}\".", name));
  return found->second;
}

}  // namespace content::icons
