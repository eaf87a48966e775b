/*
 * Describes each kind of ground as data: its layer, colours, edge and the models strewn on it.
 * Each public function builds its terrain on the first call and afterwards returns the same
 * constant object, so references to it stay good and the models are made once. Fields that are
 * left out take the defaults of Terrain, where the tier is plain ground and the rim has the
 * ground's own colour. Helpers supply the mixes that several terrains share.
 */
#include "content/levels/terrains.h"

#include "content/art/crops.h"
#include "content/art/junk.h"
#include "content/art/nature.h"
#include "content/art/palette.h"

namespace content::terrains {
namespace {

using namespace palette;
using namespace nature;
using namespace crops;
using Tier = Terrain::Tier;

/// Lighter and darker spots of a colour, and now and then a small stone.
std::vector<Model> Blotches(Color color, Color stone) {
  // One entry each, so about a quarter of the spots are stones: with a share of 0.4, one grid
  // point in ten gets a stone.
  return {Blotch(color.Shaded(0.93F), 0.7F), Blotch(color.Shaded(1.06F), 0.55F), Blotch(color.Shaded(0.9F), 0.35F),
          Blotch(stone, 0.24F)};
}

// Six stones whose shade climbs from 0.9 to 1.05 in steps of 0.03; the index is also passed on, so
// no two calls are alike.
std::vector<Model> Flagstones(Color color) {
  std::vector<Model> stones;
  for (int i = 0; i < 6; ++i) stones.push_back(Flagstone(color.Shaded(0.9F + 0.03F * static_cast<float>(i)), 0.8F, i));
  return stones;
}

// Every plant gets its own ridge of soil, which is why the list is taken by value and changed. A
// full share in rows keeps the ridges aligned and unbroken; a nudge or a turn would break the
// furrows.
Terrain Tilled(std::vector<Model> plants) {
  for (Model& plant : plants) plant.Add(Ridge());
  return {.tier = Tier::kField,
          .color = kSoil.Shaded(0.85F),
          .rim = kSoil.Shaded(1.2F),
          .rim_width = 0.35F,
          .wobble = 0,
          .cover = {std::move(plants), 2, 1, true}};
}

// The base of Pond and Spring, which differ only in the two colours. One lily pad in three is the
// `true` kind, so with a share of 0.3 about one grid point in ten gets it. A pool cannot be
// entered, so the pads are never walked through.
Terrain Water(Color color, Color bank) {
  return {.tier = Tier::kPool,
          .color = color,
          .rim = bank,
          .rim_width = 1,
          .wobble = 0.7F,
          .cover = {{LilyPad(false), LilyPad(false), LilyPad(true)}, 2.2F, 0.3F},
          .fringe = {{Reeds(), Reeds(), Pebbles(kStone), Grass(kLeafDark)}, 1.2F, 0.55F}};
}

}  // namespace

// Lies over fields and plain ground but under paving. The spots are shaded from the same kDirt as
// the surface, so a change of one colour needs the other. Dark tufts are listed twice and make
// half of the fringe.
const Terrain& Road() {
  static const Terrain terrain{
      .tier = Tier::kRoad,
      .color = kDirt,
      .rim = Color::Hex(0xbf9c5e),
      .rim_width = 0.4F,
      .wobble = 0.45F,
      .litter = {Blotches(kDirt, kStone.Shaded(1.15F)), 1.7F, 0.4F},
      .fringe = {{Tuft(kLeafDark), Tuft(kLeaf), Tuft(kLeafDark), Pebbles(kStone)}, 1.2F, 0.3F}};
  return terrain;
}

// Stones on every point, in rows, with a straight edge to match. They are lighter than the ground
// colour, which shows between them as joints.
const Terrain& Cobbles() {
  static const Terrain terrain{.tier = Tier::kPaving,
                               .color = Color::Hex(0xa89880),
                               .rim = Color::Hex(0x8f8a88),
                               .wobble = 0,
                               .litter = {Flagstones(Color::Hex(0xd2c6b2)), 1.43F, 1, true}};
  return terrain;
}

// Has no tier, so it is plain ground and any field, road, paving or pool lies over it.
const Terrain& Gravel() {
  static const Terrain terrain{.color = Color::Hex(0xb5a98f),
                               .rim = Color::Hex(0x9fb060),
                               .wobble = 0.9F,
                               .litter = {Blotches(Color::Hex(0xb5a98f), kStone), 1.4F, 0.55F},
                               .cover = {{Pebbles(kStone), Tuft(kLeafDark)}, 2.8F, 0.35F}};
  return terrain;
}

// Of eight entries four are kLeaf grass and one is a fern, so with a share of 0.55 a fern stands
// on about 7 points in 100.
const Terrain& LongGrass() {
  static const Terrain terrain{.color = Color::Hex(0x66ab3f),
                               .rim = Color::Hex(0x72b442),
                               .cover = {{Grass(kLeaf), Grass(kLeafDark), Grass(Color::Hex(0x8fcb4e)), Grass(kLeaf),
                                          Grass(kLeafDark), Grass(kLeaf), Grass(kLeaf), Fern(kLeafDark)},
                                         1.7F,
                                         0.55F}};
  return terrain;
}

// Without a rim colour the edge takes the ground's own and does not stand out. Two entries of five
// are red flowers, which makes 32 points in 100 at a share of 0.8.
const Terrain& Poppies() {
  static const Terrain terrain{
      .color = Color::Hex(0x7cb840),
      .wobble = 1.2F,
      .cover = {
          {Flowers(kRed), Flowers(kRed), Flowers(kEmber), Flowers(kDenim.Shaded(1.3F)), Grass(kLeaf)}, 1.5F, 0.8F}};
  return terrain;
}

// Litter and cover have grids of their own, 1.5 and 1.8 apart, so leaf spots and flowers do not
// line up. Half of the cover is white flowers.
const Terrain& Clover() {
  static const Terrain terrain{
      .color = Color::Hex(0x9bcf55),
      .wobble = 1.2F,
      .litter = {{Blotch(kLeaf, 0.5F)}, 1.5F, 0.4F},
      .cover = {{Flowers(engine::kWhite), Flowers(engine::kWhite), Flowers(kGold), Tuft(kLeafDark)}, 1.8F, 0.55F}};
  return terrain;
}

// Has litter but no cover: all of it is flat, so pads and props may stand anywhere on it.
const Terrain& Straw() {
  static const Terrain terrain{.color = Color::Hex(0xd3b962),
                               .rim = Color::Hex(0xaabd52),
                               .wobble = 0.8F,
                               .litter = {{Litter(kLamplight, 0.1F), Litter(kAmber, 0.1F)}, 1.4F, 0.7F}};
  return terrain;
}

// Edged with soil, not stone: he walks among the flowers, as through any field, and a stone kerb would read as a
// planter's wall.
const Terrain& FlowerBed() {
  // A full share in rows leaves no gaps between the tulips, and the edge is kept straight to go
  // with them.
  static const Terrain terrain{
      .tier = Tier::kField,
      .color = kSoil,
      .rim = kSoil.Shaded(0.8F),
      .rim_width = 0.3F,
      .wobble = 0,
      .cover = {{Tulips(kRed), Tulips(kGold), Tulips(kPink), Tulips(engine::kWhite)}, 1.25F, 1, true}};
  return terrain;
}

// The share is left at 1, so every point gets ears, but they are not in rows: the nudging and
// turning hide the grid.
const Terrain& Wheat() {
  static const Terrain terrain{.tier = Tier::kField,
                               .color = Color::Hex(0xb98434),
                               .rim = kSoil.Shaded(1.15F),
                               .wobble = 0,
                               .cover = {{WheatEars(kHay), WheatEars(kHay.Shaded(1.1F)), WheatEars(kGold)}, 1.18F}};
  return terrain;
}

// The pale green cabbage is listed twice and makes half of the field; the other two make a quarter
// each.
const Terrain& Cabbages() {
  static const Terrain terrain = Tilled(
      {Cabbage(Color::Hex(0x9ad86a)), Cabbage(kLeaf), Cabbage(Color::Hex(0x9ad86a)), Cabbage(Color::Hex(0x9b6bc0))});
  return terrain;
}

// Three sizes of vine stand in for the scaling that rows do not get. The fern, one in four, gets a
// ridge as well.
const Terrain& Pumpkins() {
  static const Terrain terrain = Tilled({PumpkinVine(0.6F), PumpkinVine(0.45F), PumpkinVine(0.7F), Fern(kLeafDark)});
  return terrain;
}

// Two shades in equal parts keep the rows from looking flat, as plants in rows are not varied in
// any other way.
const Terrain& Lavender() {
  static const Terrain terrain = Tilled({Heather(kCrystal), Heather(kCrystal.Shaded(0.85F))});
  return terrain;
}

// With a single model in rows, every plant looks the same and faces the same way.
const Terrain& Sunflowers() {
  static const Terrain terrain = Tilled({Sunflower()});
  return terrain;
}

// Four of the six cover models are junk, so at a share of 0.5 one point in three gets a piece; the
// rest of the cover is olive growth.
const Terrain& Scrap() {
  static const Terrain terrain{.color = Color::Hex(0x97826c),
                               .rim = Color::Hex(0x8a9a52),
                               .wobble = 1.2F,
                               .litter = {Blotches(Color::Hex(0x8d7562), kSlate), 1.8F, 0.6F},
                               .cover = {{junk::Tyre(), junk::Scraps(kRust), junk::Scraps(kSteel), junk::Scraps(kTeal),
                                          Grass(kOlive), Tuft(kOlive)},
                                         2.5F,
                                         0.5F}};
  return terrain;
}

// The bank has the colour of Road, so a road that meets it blends in.
const Terrain& Pond() {
  static const Terrain terrain = Water(kWater, kDirt);
  return terrain;
}

// The paving tier puts it over roads and fields that it overlaps, so dead ground is not cut by
// them; only a pool lies higher. The wide, straying rim softens its edge.
const Terrain& Blight() {
  static const Terrain terrain{.tier = Tier::kPaving,
                               .color = Color::Hex(0x66546c),
                               .rim = Color::Hex(0x77705a),
                               .rim_width = 0.9F,
                               .wobble = 1.1F,
                               .litter = {Blotches(Color::Hex(0x5d4c64), kEnemyCloth), 1.8F, 0.6F},
                               .cover = {{Tuft(kInk), Tuft(kEnemyCloth), Tuft(kInk), Grass(kRock), Grass(kEnemyCloth),
                                          Mushrooms(kCrystal, true), Bones(), Pebbles(kRock), Pebbles(kStone)},
                                         2,
                                         0.42F}};
  return terrain;
}

// The canyon's counterpart of Road on the same tier, with the default wobble of 0.5 and a fringe
// of stones and dry tufts.
const Terrain& Trail() {
  static const Terrain terrain{.tier = Tier::kRoad,
                               .color = Color::Hex(0xe9bd7e),
                               .rim = Color::Hex(0xa9622f),
                               .rim_width = 0.35F,
                               .litter = {Blotches(Color::Hex(0xe9bd7e), kRust), 1.7F, 0.45F},
                               .fringe = {{Pebbles(kRust), Tuft(kHay), Tuft(kOlive)}, 1.2F, 0.3F}};
  return terrain;
}

// Laid just as Cobbles is, with the same spacing, share and rows; only the colours differ.
const Terrain& Sandstone() {
  static const Terrain terrain{.tier = Tier::kPaving,
                               .color = Color::Hex(0xb56a42),
                               .rim = Color::Hex(0x96503a),
                               .wobble = 0,
                               .litter = {Flagstones(Color::Hex(0xecc08c)), 1.43F, 1, true}};
  return terrain;
}

// Planks are litter, so pads and props may stand on them. Rows matter here: a turned or nudged
// plank would spoil the deck.
const Terrain& Boardwalk() {
  static const Terrain terrain{
      .tier = Tier::kPaving,
      .color = kWoodDark,
      .rim = kWoodDark.Shaded(0.8F),
      .rim_width = 0.3F,
      .wobble = 0,
      .litter = {{Planks(kWood), Planks(kWood.Shaded(1.1F)), Planks(kWood.Shaded(0.92F))}, 2, 1, true}};
  return terrain;
}

// Olive grass has three entries of eight and hay two; the crimson grass and fern together make
// another quarter.
const Terrain& DryGrass() {
  static const Terrain terrain{.color = Color::Hex(0xa39f3a),
                               .rim = Color::Hex(0xb8953c),
                               .litter = {{Litter(kEmber), Litter(kCrimson)}, 2.5F, 0.4F},
                               .cover = {{Grass(kHay), Grass(kOlive), Grass(kOlive), Grass(kAmber), Grass(kHay),
                                          Grass(kOlive), Grass(kCrimson), Fern(kCrimson)},
                                         1.7F,
                                         0.6F}};
  return terrain;
}

// Leaves fall on 85 points in 100 of a close grid, while the cover is thin and widely spaced so
// that it does not hide them.
const Terrain& FallenLeaves() {
  static const Terrain terrain{
      .color = Color::Hex(0xa8502e),
      .rim = Color::Hex(0xbb6c34),
      .wobble = 1.2F,
      .litter = {{Litter(kEmber), Litter(kGold), Litter(kCrimson), Litter(kAmber)}, 1.25F, 0.85F},
      .cover = {{Mushrooms(kCream), Fern(kAmber), PumpkinVine(0.5F)}, 3.3F, 0.3F}};
  return terrain;
}

const Terrain& CrackedClay() {
  static const Terrain terrain{.color = Color::Hex(0xe3ad70),
                               .rim = Color::Hex(0xb87038),
                               .wobble = 1.2F,
                               .litter = {{Crack(Color::Hex(0xa8643a))}, 2.2F, 0.9F},
                               .cover = {{Bones(), PricklyPear(), Tuft(kOlive)}, 4, 0.35F}};
  return terrain;
}

// The stones among the spots and one kind of pebble share the same shaded cream, so they look like
// the same rock.
const Terrain& QuarryFloor() {
  static const Terrain terrain{
      .color = Color::Hex(0xa88f88),
      .rim = Color::Hex(0x966a56),
      .wobble = 1.2F,
      .litter = {Blotches(Color::Hex(0xa88f88), kCream.Shaded(0.85F)), 1.7F, 0.6F},
      .cover = {{Pebbles(kCream.Shaded(0.85F)), Pebbles(kStone), Pebbles(kSlate)}, 2.2F, 0.45F}};
  return terrain;
}

// Gets its lily pads, reeds and edge from Water, so a change there shows in Pond too.
const Terrain& Spring() {
  static const Terrain terrain = Water(Color::Hex(0x2cb5c0), kSand);
  return terrain;
}

// A road whose fringe has one model; nudging, turning and scaling alone make the pebbles differ.
const Terrain& Gangway() {
  static const Terrain terrain{.tier = Tier::kRoad,
                               .color = Color::Hex(0x6b5a5c),
                               .rim = Color::Hex(0x4d4250),
                               .litter = {Blotches(Color::Hex(0x6b5a5c), kRock), 1.7F, 0.5F},
                               .fringe = {{Pebbles(kRock.Shaded(1.3F))}, 1.2F, 0.25F}};
  return terrain;
}

// Gold shards are one entry of six, so at a share of 0.45 they turn up on about 7.5 points in 100.
// The rim takes the ground's colour.
const Terrain& Spoil() {
  static const Terrain terrain{.color = Color::Hex(0x4d4044),
                               .wobble = 1,
                               .litter = {Blotches(Color::Hex(0x4d4044), kInk), 1.7F, 0.5F},
                               .cover = {{Pebbles(kSlate), Pebbles(kWoodDark), Pebbles(kRock), Pebbles(kSlate),
                                          Pebbles(kWoodDark), Shards(kGold)},
                                         1.8F,
                                         0.45F}};
  return terrain;
}

// Two entries of five are mushrooms, which makes 22 points in 100 at a share of 0.55.
const Terrain& Moss() {
  static const Terrain terrain{
      .color = Color::Hex(0x2c7560),
      .rim = Color::Hex(0x2f5c58),
      .cover = {
          {Grass(kTeal), Grass(kTeal), Fern(kTeal), Mushrooms(kIce, true), Mushrooms(kGlowworm, true)}, 1.8F, 0.55F}};
  return terrain;
}

// The spots' small stones are kIce, like one of the three kinds of shards.
const Terrain& Frost() {
  static const Terrain terrain{.color = Color::Hex(0x6c62ad),
                               .rim = Color::Hex(0x554b8c),
                               .litter = {Blotches(Color::Hex(0x6c62ad), kIce), 1.7F, 0.4F},
                               .cover = {{Shards(kCrystal), Shards(kIce), Shards(kPink)}, 2.2F, 0.4F}};
  return terrain;
}

// Only flat cracks and no cover, so nothing stands up from it. They pass `true`, which the cracks
// of CrackedClay do not.
const Terrain& Cinders() {
  static const Terrain terrain{.color = Color::Hex(0x2e222b),
                               .rim = Color::Hex(0x55292c),
                               .litter = {{Crack(kEmber, true), Crack(kRed, true)}, 2.5F, 0.75F}};
  return terrain;
}

// Not made with Water, so it has no lily pads or reeds, only pebbles along the rim.
const Terrain& Sump() {
  static const Terrain terrain{.tier = Tier::kPool,
                               .color = Color::Hex(0x2f5f8a),
                               .rim = Color::Hex(0x4a4048),
                               .rim_width = 0.9F,
                               .fringe = {{Pebbles(kRock.Shaded(1.3F))}, 1.2F, 0.6F}};
  return terrain;
}

// Sets `glows`, which is off by default. Its pale spots are litter, so nothing rises from the
// surface.
const Terrain& GlowingWater() {
  static const Terrain terrain{.tier = Tier::kPool,
                               .color = Color::Hex(0x2cc4d4),
                               .rim = Color::Hex(0x24485c),
                               .rim_width = 0.8F,
                               .glows = true,
                               .litter = {{Blotch(kIce, 0.5F)}, 2, 0.3F},
                               .fringe = {{Pebbles(kSlate), Shards(kIce), Pebbles(kRock)}, 1.2F, 0.6F}};
  return terrain;
}

// As a pool it cannot be entered, so the hero never walks on it. Dark crust and gold spots come
// equally often, on about a quarter of the points each, and its fringe is the densest of all.
const Terrain& Lava() {
  static const Terrain terrain{.tier = Tier::kPool,
                               .color = Color::Hex(0xff6a1f),
                               .rim = Color::Hex(0x2e1c24),
                               .rim_width = 0.9F,
                               .glows = true,
                               .litter = {{Blotch(Color::Hex(0x5a2420), 0.7F), Blotch(kGold, 0.6F)}, 1.8F, 0.5F},
                               .fringe = {{Pebbles(kInk.Shaded(1.4F))}, 1.1F, 0.7F}};
  return terrain;
}

}  // namespace content::terrains
