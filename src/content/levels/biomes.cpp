#include "content/levels/biomes.h"

#include "content/art/nature.h"
#include "content/art/palette.h"

namespace content {

using namespace palette;

Biome Woodland() {
  const Model tuft = nature::Tuft(kLeaf.Shaded(0.85F));
  return {.ground = kGrass,
          .ground_patch = kGrassDark,
          .wild_ground = Color::Hex(0x5a9c42),
          .path = kDirt,
          .pool = kWater,
          .tall = {nature::Pine(kLeafDark), nature::Pine(kLeafDark), nature::Pine(Color::Hex(0x348a55)),
                   nature::Oak(kLeaf), nature::Oak(Color::Hex(0x55ad48))},
          .spacing = 5,
          .low = {nature::Bush(kLeaf), nature::Bush(kLeafDark), nature::Bush(Color::Hex(0x55ad48)),
                  nature::Bush(kLeafDark), nature::Boulder(kStone)},
          .clutter = {tuft, tuft, tuft, tuft, tuft, tuft, nature::Flowers(engine::kWhite), nature::Flowers(kGold),
                      nature::Flowers(kPink), nature::Pebbles(kStone), nature::Mushrooms(kRed)},
          .weeds = {nature::Fern(kLeafDark), nature::Fern(kLeaf), nature::Fern(kLeafDark), nature::Sunflower(),
                    nature::Stump(), nature::Flowers(kPink), nature::Flowers(engine::kWhite)}};
}

Biome Canyon() {
  const Model butte = nature::Butte(kRust, kSand);
  const Model tuft = nature::Tuft(Color::Hex(0xb58a34));
  return {.ground = kSand,
          .ground_patch = Color::Hex(0xd6a058),
          .wild_ground = Color::Hex(0xc2834a),
          .path = Color::Hex(0xf3d9a4),
          .pool = kTeal.Shaded(1.15F),
          .tall = {butte, butte, butte, nature::Butte(Color::Hex(0xb5533c), kAmber), nature::Oak(kAmber),
                   nature::Oak(kCrimson)},
          .spacing = 6.5F,
          .low = {nature::Boulder(kRust), nature::Boulder(kRust.Shaded(1.12F)), nature::Bush(kAmber),
                  nature::Bush(kCrimson), nature::Cactus()},
          .clutter = {tuft, tuft, tuft, tuft, nature::Pebbles(kRust), nature::Pebbles(kRust), nature::Tuft(kCrimson),
                      nature::Flowers(kEmber), nature::Bones()},
          .weeds = {nature::Fern(kCrimson), nature::Fern(kAmber), nature::Fern(Color::Hex(0x8fa650)), nature::Stump(),
                    nature::Bones()}};
}

Biome Cavern() {
  const Model pebbles = nature::Pebbles(kRock.Shaded(1.5F));
  return {.ground = Color::Hex(0x6f6684),
          .ground_patch = Color::Hex(0x625a78),
          .wild_ground = Color::Hex(0x3a3550),
          .path = Color::Hex(0x9a8478),
          .pool = kEmber,
          .pool_glows = true,
          .tall = {nature::Butte(kRock, kInk.Shaded(1.3F)), nature::Butte(kRock.Shaded(0.85F), kInk.Shaded(1.15F))},
          .spacing = 6,
          .low = {nature::Boulder(kRock), nature::Boulder(kRock.Shaded(1.2F)), nature::Stalagmite(kRock.Shaded(1.3F)),
                  nature::Boulder(kRock), nature::Crystals(kCrystal), nature::Crystals(kIce)},
          .clutter = {pebbles, pebbles, pebbles, pebbles, pebbles, nature::Mushrooms(kIce, true),
                      nature::Mushrooms(kCrystal, true), nature::Bones()},
          .weeds = {pebbles}};
}

}  // namespace content
