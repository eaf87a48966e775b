/*
 * Dresses the hall and the four caves with props, pools, floors and lights. AddScenery is the way
 * in: it gives each cave its biome and door frame, runs one function for each place, then pushes
 * props up against nearby walls. Props become objects at once, while floors, pools and lights are
 * only noted in the layout's plan, so all this must happen before the Landscape is made. Positions
 * within a cave go through InCave, which mirrors the odd ones.
 */
#include "content/art/diggings.h"
#include "content/art/effects.h"
#include "content/art/frontier.h"
#include "content/art/lineside.h"
#include "content/art/nature.h"
#include "content/art/palette.h"
#include "content/art/props.h"
#include "content/levels/mine.h"
#include "content/levels/scenery.h"

namespace content::mine {
namespace {

using namespace palette;

constexpr Color kLampGlow = Color::Hex(0xffb84d);

// Makers are called without arguments, and the scenery keeps one mesh for each maker, so every
// colour of a model needs a function of its own.
Model BlueToadstool() { return nature::Toadstool(kIce); }
Model PinkToadstool() { return nature::Toadstool(kPink); }
Model GreenToadstool() { return nature::Toadstool(kGlowworm); }
Model Amethyst() { return nature::Crystals(kCrystal); }
Model Quartz() { return nature::Crystals(kIce); }
Model GoldVein() { return nature::OreRock(kWoodDark, kGold); }

void AddLamp(Scenery& scenery, Vec3 at) {
  scenery.Put(props::LampPost, at);
  scenery.Shine(at + At(1, 0), kLampGlow, 8);
}

/// Props that light up the ground around them.
void AddGlowing(Scenery& scenery, PropMaker prop, Color light, float scale, const std::vector<Vec3>& places) {
  scenery.Dot(prop, places, scale);
  // Bigger props shine further: a scale of 1 reaches 7, and 2.6 reaches 10.2. The small random
  // change of size that Dot makes is not counted.
  for (const Vec3& at : places) scenery.Shine(at, light.Shaded(0.75F), 5 + 2 * scale);
}

void AddHall(Scenery& scenery) {
  scenery.land.Lay(terrains::Gangway()).Lane({At(2.5F, 0), At(2.5F, DoorNorth(kStages) - 14)}, 5.5F);
  // Keeps growth off the trolley's rails, and ends at 280 as the last of them does.
  scenery.land.bare.Lane({At(kRailEast, -3), At(kRailEast, DoorNorth(kStages) - 16)}, 4.5F);
  scenery.Field(terrains::Boardwalk(), At(-6, -2), At(2, 8));
  // Just behind the start of the laid rail, which begins at -3.
  scenery.Put(lineside::BufferStop, At(kRailEast, -3.5F), 0, 0.8F);
  scenery.Shine(At(-10, 15), kLamplight, 9);
  AddLamp(scenery, At(-3, 21));
  AddLamp(scenery, At(8, 5));
  AddLamp(scenery, At(-8, -4));
  AddGlowing(scenery, diggings::Shoring, kLampGlow, 1, {At(13, 25), At(-18, 23)});
  AddGlowing(scenery, Quartz, kIce, 1.5F, {At(17, -2), At(-19, 12)});
  scenery.Dot(props::Crates, {At(10, 19)});
  scenery.Dot(props::Barrels, {At(11, -2)});
  scenery.Dot(diggings::PowderKegs, {At(15, 17)});
  scenery.Dot(diggings::OreHeap, {At(11, 11)});
}

/// Where each cave has its pool.
void Flood(Scenery& scenery, int stage, const Terrain& liquid, float width) {
  const std::vector<Vec3> course{InCave(stage, -20, 25), InCave(stage, -16, 20), InCave(stage, -12, 21)};
  scenery.land.Lay(liquid).Lane(course, width);
  // A glowing pool lights its banks from the middle of its course, so a width of 8 reaches 14.
  if (liquid.glows) scenery.Shine(course[1], liquid.color, width + 6);
}

void AddGoldSeam(Scenery& scenery) {
  // The stage is fixed here and again in the call to Flood. Both must match the cave's place in
  // AddScenery's list of biomes, or its props would land in another cave.
  const auto place = [](float east, float north) { return InCave(0, east, north); };
  Flood(scenery, 0, terrains::Sump(), 6);
  scenery.Line(diggings::Track, {place(-8, 29), place(-14, 32), place(-30, 31)});
  // On the track: from (-14, 32) to (-30, 31) it drops 1 in 16, so 3 along it is at about 31.8.
  scenery.Put(diggings::OreCart, place(-17, 31.8F), 86);
  scenery.Put(frontier::Derrick, place(-24, 14));
  AddGlowing(scenery, diggings::Shoring, kLampGlow, 1,
             {place(-14, 58), place(11, 57), place(-27, 52), place(-35, 31), place(19, 33)});
  AddGlowing(scenery, GoldVein, kGold, 1.3F, {place(-29, 42), place(16, 49), place(-17, 11), place(10, 22)});
  scenery.Dot(diggings::OreHeap, {place(13, 29), place(-20, 54)});
  scenery.Dot(diggings::PowderKegs, {place(-10, 12)});
  scenery.Dot(lineside::Sleepers, {place(10, 10), place(-21, 39)});
  for (const float north : {14, 35, 48}) AddLamp(scenery, place(-5.5F, north));
}

void AddGrotto(Scenery& scenery) {
  // Cave 1 is mirrored, so a negative east lies to the right on screen: place(-15, 58) is 15 east
  // and 98 + 58 = 156 north.
  const auto place = [](float east, float north) { return InCave(1, east, north); };
  Flood(scenery, 1, terrains::GlowingWater(), 8);
  AddGlowing(scenery, BlueToadstool, kIce, 2.2F, {place(-15, 58), place(19, 30), place(-29, 33)});
  AddGlowing(scenery, PinkToadstool, kPink, 1.6F, {place(-11, 31), place(9, 52), place(-23, 11), place(8, 11)});
  AddGlowing(scenery, GreenToadstool, kGlowworm, 1.2F,
             {place(5, 26), place(4.5F, 46), place(-10, 11), place(-28, 50), place(-9.5F, 51)});
  // Small ones put down with Dot alone, so they add no lights.
  scenery.Dot(BlueToadstool, {place(7.5F, 27), place(-13.5F, 32.5F), place(12, 53), place(-26.5F, 14.5F)}, 0.8F);
}

void AddGeode(Scenery& scenery) {
  const auto place = [](float east, float north) { return InCave(2, east, north); };
  Flood(scenery, 2, terrains::GlowingWater(), 6);
  AddGlowing(scenery, Amethyst, kCrystal, 2.6F, {place(-18, 59), place(18, 29), place(-29, 32)});
  AddGlowing(scenery, Quartz, kIce, 1.9F, {place(-9, 31), place(12, 54), place(-23, 11)});
  // The light's colour is separate from the prop's: these crystals keep their own and shine pink.
  AddGlowing(scenery, Amethyst, kPink, 1.3F,
             {place(9.5F, 24), place(-6, 12), place(-5.5F, 57), place(-30, 44), place(10, 9)});
  AddLamp(scenery, place(-5.5F, 47));
}

void AddFurnace(Scenery& scenery) {
  const auto place = [](float east, float north) { return InCave(3, east, north); };
  Flood(scenery, 3, terrains::Lava(), 9);
  // The room ends at 58, so the idol stands beyond it, while its light at 57 falls on the open
  // floor.
  scenery.Put(diggings::Idol, place(-1, 62));
  scenery.Shine(place(-1, 57), kEmber, 11);
  scenery.Put(frontier::Ribcage, place(13, 27), 25);
  scenery.Dot(diggings::BrokenPillar, {place(7, 12), place(-9, 11), place(6.5F, 33), place(-10, 33), place(12, 52),
                                       place(-28, 31), place(-19, 57)});
  for (const Vec3& at : {place(6, 22), place(5.5F, 45), place(5.5F, 57), place(-7.5F, 57), place(-24, 11)}) {
    // The flames are added to the shown object that Put returns. The light is a fixed place in the
    // plan and stays there even if HoldOffTheEdge shifts the brazier.
    effects::Add(scenery.Put(diggings::Brazier, at), effects::Flames(0.9F), {0, 2.4F, 0});
    scenery.Shine(at, kEmber, 8);
  }
}

}  // namespace

void AddScenery(Layout& layout) {
  Scenery scenery(layout);
  const std::array<const Biome*, kStages> caves{&biomes::GoldSeam(), &biomes::Grotto(), &biomes::Geode(),
                                                &biomes::Furnace()};
  for (int stage = 0; stage < kStages; ++stage) {
    // The layout's own biome begins at 0, and these follow from the doors at 32, 98, 164 and 230.
    layout.land.regions.push_back({DoorNorth(stage), caves[stage]});
    // An overlay has no collider, so the frame does not block the way to the door.
    scenery.Overlay(diggings::TimberFrame, InCave(stage, 0, -2));
    for (const float east : {-5, 5}) scenery.Shine(InCave(stage, east, -1), kLampGlow, 8);
  }
  for (const auto add : {AddHall, AddGoldSeam, AddGrotto, AddGeode, AddFurnace}) add(scenery);
  // Must come last, since it moves only the props put down so far.
  scenery.HoldOffTheEdge();
}

}  // namespace content::mine
