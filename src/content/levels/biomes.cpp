/*
 * Describes each landscape as a set of colours, terrains and model lists. Woodland and Canyon are
 * written out in full, while the five caves share one recipe and differ in rock, drifts, lining
 * and floor. Each biome is built on first use and then kept in a static, so callers may hold on to
 * the reference. A biome refers to its terrains without copying them, so those have to live as
 * long as it does.
 */
#include "content/levels/biomes.h"

#include "content/art/crops.h"
#include "content/art/nature.h"
#include "content/art/palette.h"

namespace content::biomes {
namespace {

using namespace palette;
using namespace nature;

/// `lining` is what sets the cave's walls apart, and `small` its floor.
Biome Cave(Color rock, const Terrain& drifts, const std::vector<Model>& lining, const Model& small) {
  // Made once because it serves three times: among the clutter and as two of the three clump
  // entries, which leaves `small` one clump in three.
  const Model pebbles = Pebbles(rock.Shaded(1.35F));
  // Nearly all colours are shades of `rock`, so a cave is recoloured by that one value. `weeds` is
  // not set and falls back to the clutter.
  Biome cave{
      .ground = rock,
      .ground_patch = rock.Shaded(0.84F),
      .wild_ground = rock.Shaded(0.5F),
      .drifts = drifts,
      .road = terrains::Gangway(),
      .tall = {Crag(rock.Shaded(0.9F)), Crag(rock.Shaded(0.7F))},
      .spacing = 5,
      .low = {Boulder(rock), Boulder(rock.Shaded(1.2F)), Boulder(rock.Shaded(0.8F)), Stalagmite(rock.Shaded(1.3F))},
      .distant = {FarCrag(rock.Shaded(0.8F)), FarCrag(rock.Shaded(0.65F))},
      .clutter = {pebbles, Blotch(rock.Shaded(0.75F), 0.8F), Blotch(rock.Shaded(1.12F), 0.5F)},
      .clumps = {pebbles, pebbles, small}};
  // Lining joins the four common low models with equal weight. Bedrock's single entry makes up one
  // in five, Geode's three make up three in seven.
  cave.low.insert(cave.low.end(), lining.begin(), lining.end());
  return cave;
}

}  // namespace

const Biome& Woodland() {
  constexpr Color kFir = Color::Hex(0x348a55);
  constexpr Color kLime = Color::Hex(0x55ad48);
  // The lists set the mix by repetition: four pines, two oaks and a birch make pines four in seven
  // of the tall trees. The distant list keeps nearly that share with two pines in three, and
  // reuses the same greens, so that the forest changes little where one list takes over from the
  // other.
  static const Biome biome{
      .ground = kGrass,
      .ground_patch = kGrassDark,
      .wild_ground = Color::Hex(0x4f9240),
      .drifts = terrains::LongGrass(),
      .road = terrains::Road(),
      .tall = {Pine(kLeafDark), Pine(kLeafDark), Pine(kFir), Pine(kFir), Oak(kLeaf), Oak(kLime),
               Birch(Color::Hex(0x9ccf4a))},
      .spacing = 5,
      .low = {Bush(kLeaf), Bush(kLeafDark), Bush(kLime), Bush(kLeafDark), FloweringBush(kLeafDark, kPink),
              FloweringBush(kLime, engine::kWhite), Sapling(kFir), Sapling(kLeafDark), Boulder(kStone)},
      .distant = {FarPine(kLeafDark), FarPine(kFir), FarOak(kLime)},
      .clutter = {Tuft(kLeaf.Shaded(0.85F)), Tuft(kLeafDark), Blotch(kGrass.Shaded(1.06F), 0.7F),
                  Blotch(kGrassDark.Shaded(0.95F), 0.5F)},
      .clumps = {Flowers(engine::kWhite), Flowers(kGold), Flowers(kPink), Flowers(kIce), Pebbles(kStone),
                 Mushrooms(kRed), Grass(kLeafDark), Grass(kLeaf)},
      .weeds = {Fern(kLeafDark), Fern(kLeaf), Grass(kLeafDark), Grass(kLeaf), crops::Sunflower(), Stump(),
                Flowers(kPink), Flowers(engine::kWhite)}};
  return biome;
}

const Biome& Canyon() {
  constexpr Color kRedRock = Color::Hex(0xa8473a);
  constexpr Color kJuniper = Color::Hex(0x3f7a55);
  // The far rocks repeat the colour pairs of two of the buttes, and the far trees the juniper and
  // autumn tones, so a change to a tall model's colours should be carried over to `distant`. The
  // buttes come first in `tall`, as the list has to begin with the widest.
  static const Biome biome{
      .ground = Color::Hex(0xd08f45),
      .ground_patch = Color::Hex(0xc27a3c),
      .wild_ground = Color::Hex(0x8f4f30),
      .drifts = terrains::DryGrass(),
      .road = terrains::Trail(),
      .tall = {Butte(kRust, Color::Hex(0xd9904a)), Butte(kRedRock, Color::Hex(0xb0a03c)), Butte(kRedRock, kRust),
               Oak(kEmber), Oak(kCrimson), Birch(kGold), Pine(kJuniper)},
      .spacing = 5.5F,
      .low = {Boulder(kRedRock), Boulder(kRust), Bush(kAmber), Bush(kCrimson), Bush(kOlive), Sapling(kJuniper),
              Cactus()},
      .distant = {FarRock(kRedRock, kRust), FarRock(kRust, Color::Hex(0xd9904a)), FarOak(kAmber), FarOak(kCrimson),
                  FarPine(kJuniper)},
      .clutter = {Tuft(kOlive), Tuft(kHay), Litter(kCrimson), Litter(kGold), Blotch(Color::Hex(0xb86e38), 0.7F)},
      .clumps = {Pebbles(kRedRock), PricklyPear(), Flowers(kCrystal), Fern(kCrimson), Grass(kHay), Grass(kOlive)},
      .weeds = {Fern(kCrimson), Fern(kAmber), Grass(kOlive), Grass(kHay), Stump(), PricklyPear()}};
  return biome;
}

const Biome& Bedrock() {
  static const Biome biome = Cave(Color::Hex(0x4c4664), terrains::Spoil(), {Crystals(kIce)}, Shards(kIce));
  return biome;
}

const Biome& GoldSeam() {
  constexpr Color kBrownRock = Color::Hex(0x66504a);
  // The ore rock gets the cave's own rock colour, so that only the gold stands out from the walls.
  // Furnace does the same with its basalt and embers.
  static const Biome biome = Cave(kBrownRock, terrains::Spoil(), {OreRock(kBrownRock, kGold)}, Shards(kGold));
  return biome;
}

const Biome& Grotto() {
  // Two toadstools next to the four common low models make up a third of the lining.
  static const Biome biome =
      Cave(Color::Hex(0x35505c), terrains::Moss(), {Toadstool(kIce), Toadstool(kGlowworm)}, Mushrooms(kPink, true));
  return biome;
}

const Biome& Geode() {
  static const Biome biome = Cave(Color::Hex(0x463c70), terrains::Frost(),
                                  {Crystals(kCrystal), Crystals(kIce), Crystals(kPink)}, Shards(kCrystal));
  return biome;
}

const Biome& Furnace() {
  constexpr Color kBasalt = Color::Hex(0x453440);
  // Ore and crystals weigh the same here, one in six each.
  static const Biome biome =
      Cave(kBasalt, terrains::Cinders(), {OreRock(kBasalt, kEmber), Crystals(kRed)}, Shards(kEmber));
  return biome;
}

}  // namespace content::biomes
