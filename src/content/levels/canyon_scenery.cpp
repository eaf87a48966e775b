/*
 * Dresses the canyon with ground cover, props, plants and tracks that go around the buildings
 * placed in canyon.cpp. One Scenery, made over the layout, is handed to a step for the trails and
 * then to one for each part of the map, so the steps share its land plan and add to it in turn.
 * Models are passed as functions by name, and the scenery builds from them wherever it is told to.
 * Many positions repeat those of trees, rails and spawn points in canyon.cpp as plain numbers, so
 * a change there has to be followed here by hand.
 */
#include "content/art/diggings.h"
#include "content/art/farmyard.h"
#include "content/art/frontier.h"
#include "content/art/haunts.h"
#include "content/art/lineside.h"
#include "content/art/nature.h"
#include "content/art/palette.h"
#include "content/art/props.h"
#include "content/levels/canyon.h"
#include "content/levels/scenery.h"

namespace content::canyon {
namespace {

using namespace palette;

// These take no arguments, so that Dot and Lair can be given them by name like the ready-made
// models, and they fix the canyon's own colours. The farm has a Hollow and a Rock of its own in
// other colours.
Model Hollow() { return haunts::Hollow(kRust.Shaded(0.8F), kAmber); }
Model Rock() { return nature::Boulder(kRust); }
Model Maple() { return nature::Oak(kCrimson); }
Model Sumac() { return nature::Bush(kCrimson); }

// The first lane runs from the station through the town and door 4 to the flats, the second goes
// west through door 5 and gate 6 and then north through gate 7, and the third goes east through
// gate 8 to the mine head. They have to keep passing through those openings, and they narrow from
// 4.2 to 3.4 away from the main way.
void LayTrails(Scenery& scenery) {
  scenery.land.Lay(terrains::Trail())
      .Lane({Place(46, 8), Place(30, 9), Place(18, 17), Place(8, 24), Place(-6, 28), Place(-10, 38), Place(-10, 100),
             Place(-12, 118), Place(-10, 134)},
            4.2F)
      .Lane({Place(20, 46.5F), Place(-10, 46), Place(-74, 46), Place(-86, 48), Place(-93, 55), Place(-94, 112)}, 3.8F)
      .Lane({Place(-11, 112), Place(4, 115), Place(30, 116), Place(46, 117), Place(54, 122)}, 3.4F);
}

void AddStation(Scenery& scenery) {
  const Vec3 border = At(kRailwayEast, kBorderNorth);
  // The bed is 8 wide and the bare strip down its middle 6, which leaves 1 of quarry floor on each
  // side. Both run to the same border point as the rail in AddTown of canyon.cpp.
  scenery.land.Lay(terrains::QuarryFloor()).Lane({Place(kPlatformEast, 16), border}, 8);
  scenery.land.bare.Lane({Place(kPlatformEast, 18), border}, 6);
  scenery.Field(terrains::Boardwalk(), Place(44, 0), Place(52, 20));
  scenery.Put(lineside::Depot, Place(44, 24));
  // The rail comes up from the border and ends at 18 north, so the buffer stop stands half a unit
  // past its end.
  scenery.Put(lineside::BufferStop, Place(kPlatformEast, 18.5F));
  scenery.Put(lineside::Luggage, Place(46, 1.5F), -20);
  scenery.Put(lineside::Signal, Place(58, -2));
  scenery.Put(props::LampPost, Place(49.5F, 17));
  scenery.Put(props::WaterTower, Place(60, 14));
  scenery.Put(frontier::Wagon, Place(23, 3), 30);
  // The arch spans the railway south of the station room, whose edge is at -8. Its feet aren't
  // held, unlike those of the arch on the flats.
  scenery.Overlay(frontier::RockArch, Place(kPlatformEast, -26));
  scenery.land.bare.Lane({Place(kPlatformEast - 7, -26), Place(kPlatformEast + 7, -26)}, 3);
  scenery.Dot(props::Crates, {Place(36.5F, 19)});
  scenery.Dot(nature::Cactus, {Place(33, 1), Place(43, -5)});
  scenery.land.Lay(terrains::FallenLeaves()).Lane({Place(24, -3), Place(40, -4)}, 8);
}

// Places only decoration. The AddTown in canyon.cpp, which places the buildings, sits in another
// unnamed namespace and takes a Layout, so the two don't clash.
void AddTown(Scenery& scenery) {
  // The paving is centred where the trail to the flats crosses the trail to the oasis.
  scenery.land.Lay(terrains::Sandstone()).Disc(Place(-10, 46), 6.5F);
  scenery.Put(frontier::Saloon, Place(-21.5F, 68.5F));
  scenery.Put(frontier::Bank, Place(7, 85));
  scenery.Put(frontier::Store, Place(16.5F, 85));
  scenery.Put(frontier::Store, Place(-45, 73), -15);
  scenery.Put(frontier::Bank, Place(31, 48), 30);
  scenery.Put(props::Well, Place(-3.5F, 38));
  scenery.Put(frontier::Wagon, Place(-2.5F, 68), 80);
  scenery.Put(farmyard::Trough, Place(-36, 41));
  scenery.Bunting(Place(-10, 60));
  scenery.Fence(props::RailFence, {Place(9, 28), Place(14, 24.5F)});
  for (const Vec3& at : {Place(14, 14), Place(-15.5F, 52), Place(-14, 72)}) scenery.Put(props::LampPost, at);
  scenery.Dot(props::Barrels, {Place(26, 42), Place(-25, 81)});
  scenery.Dot(farmyard::Pumpkins, {Place(-4.5F, 54), Place(-15, 64), Place(12, 41)});
  scenery.Dot(nature::Cactus, {Place(-11, 21), Place(9, 33), Place(26, 66)});
  scenery.Dot(props::Woodpile, {Place(-35, 34)});
  scenery.Dot(Maple, {Place(27, 78), Place(-28, 86)});
  // The lane of leaves follows the town's six choppable trees from AddResources, and the disc lies
  // under the maple at (27, 78). The patch of quarry floor after them does the same for the two
  // gear cars at (-4, 16) and (5, 14).
  scenery.land.Lay(terrains::FallenLeaves())
      .Lane({Place(-18, 19), Place(-33, 19), Place(-41, 31)}, 13)
      .Disc(Place(26, 76), 6);
  scenery.land.Lay(terrains::QuarryFloor()).Lane({Place(-5, 15), Place(6, 13)}, 9);
}

void AddFlats(Scenery& scenery) {
  scenery.land.Lay(terrains::CrackedClay())
      .Lane({Place(-3, 124), Place(10, 126)}, 14)
      .Lane({Place(-21, 114), Place(-24, 128)}, 13);
  scenery.Put(frontier::Ribcage, Place(1, 124), -20);
  scenery.Put(frontier::Wagon, Place(-22, 124), -30);
  scenery.Put(props::Signpost, Place(-6.5F, 117));
  const Object& arch = scenery.Overlay(frontier::RockArch, Place(-25, 141), -15);
  // Only the two feet are held, each half of kArchFootApart from the middle in the arch's own
  // frame, so they turn with its yaw of -15 and the way between them stays open.
  for (const float side : {-1.0F, 1.0F})
    scenery.Hold(arch, {0, 0, side * frontier::kArchFootApart / 2}, frontier::kArchFootRadius);
  scenery.land.bare.Lane({Place(-32, 140), Place(-18, 143)}, 5);
  scenery.Dot(frontier::Hoodoo, {Place(-37, 120), Place(5, 136), Place(16, 127), Place(-19, 135)});
  scenery.Dot(nature::Cactus, {Place(-33, 101), Place(14, 108), Place(-2, 131), Place(-18, 112), Place(-4.5F, 109)});
  scenery.Dot(Rock, {Place(-25, 98), Place(13, 121)});

  // The blight is 14 wide over a gully lane of 13, and so covers the ground under the spawn
  // points. The lair sits at 168 north, 8 past the last of them.
  scenery.land.Lay(terrains::Blight()).Lane({Place(-9, 138), Place(-4, 148), Place(6, 160)}, 14);
  scenery.Dot(haunts::DeadTree, {Place(-13, 141), Place(2.5F, 144), Place(-6, 157), Place(11, 154)});
  scenery.Dot(haunts::Graves, {Place(-11.5F, 148), Place(6.5F, 150)});
  scenery.Lair(Hollow, Place(8, 168), 10);
}

void AddOasis(Scenery& scenery) {
  // Spring and grass follow nearly the same line, 11 and 23 wide, which leaves a rim of grass
  // about 6 wide around the water.
  scenery.land.Lay(terrains::Spring()).Lane({Place(-101, 38), Place(-96, 34), Place(-89, 35)}, 11);
  scenery.land.Lay(terrains::LongGrass()).Lane({Place(-101, 38), Place(-96, 33), Place(-87, 35)}, 23);
  scenery.land.Lay(terrains::FallenLeaves())
      .Lane({Place(-110, 23), Place(-102, 16), Place(-86, 16), Place(-78, 26)}, 10);
  scenery.Dot(frontier::Palm, {Place(-107, 43), Place(-100, 46), Place(-91, 42.5F), Place(-81, 39), Place(-109, 35)});
  scenery.Put(props::Tent, Place(-75, 36), 30);
  scenery.Campfire(Place(-80.5F, 31.5F));
  scenery.Put(props::WaterTower, Place(-116, 64));
  scenery.Put(frontier::Store, Place(-107, 75));
  scenery.Field(terrains::Pumpkins(), Place(-90, 58), Place(-84, 72));
  scenery.Field(terrains::Sunflowers(), Place(-102, 60), Place(-98, 70));
  scenery.Dot(Sumac, {Place(-72, 54), Place(-116, 30)});
  // The lair stands just outside the room's western edge at -122, behind the two spawn points that
  // belong to gate 6.
  scenery.Lair(Hollow, Place(-123, 52), -50);
}

void AddQuarry(Scenery& scenery) {
  scenery.Field(terrains::QuarryFloor(), Place(-117, 92), Place(-71, 134), 11);
  // The faces stand past the room's northern edge at 128, the middle one a unit farther back.
  // Comparing floats with == is exact here, because small whole numbers convert without rounding.
  for (const float east : {-106, -94, -82}) scenery.Put(frontier::QuarryFace, Place(east, east == -94 ? 132 : 131));
  scenery.Put(frontier::Derrick, Place(-103, 123));
  scenery.Put(diggings::OreCart, Place(-87, 121));
  scenery.Line(diggings::Track, {Place(-87, 127), Place(-87, 116), Place(-90, 107)});
  scenery.Dot(frontier::CutStone, {Place(-99, 107), Place(-87, 93), Place(-113, 112), Place(-75, 108)});
  scenery.Dot(diggings::PowderKegs, {Place(-101, 92), Place(-76, 116)});
  scenery.Dot(props::Crates, {Place(-111, 92)});
  scenery.Dot(frontier::Hoodoo, {Place(-76, 92)});
}

void AddMineHead(Scenery& scenery) {
  scenery.land.Lay(terrains::QuarryFloor()).Lane({Place(44, 134), Place(54, 128), Place(57, 110)}, 17);
  scenery.Put(diggings::Adit, Place(45, 142));
  scenery.Put(frontier::AssayOffice, Place(62, 139));
  // The track comes out of the adit at (45, 142) and keeps to 45 east, so the ore cart at 129
  // stands on it.
  scenery.Line(diggings::Track, {Place(45, 140), Place(45, 122)});
  scenery.Put(diggings::OreCart, Place(45, 129));
  scenery.Put(frontier::Derrick, Place(35, 124));
  scenery.Put(props::LampPost, Place(49, 121));
  scenery.Dot(diggings::OreHeap, {Place(58, 107), Place(38, 126)});
  scenery.Dot(lineside::CoalHeap, {Place(52, 104), Place(51, 135)});
  scenery.Dot(diggings::PowderKegs, {Place(52, 112)});
  scenery.Dot(lineside::Sleepers, {Place(61, 113)});
  scenery.Dot(nature::Cactus, {Place(35, 108), Place(69, 116)});
}

}  // namespace

// The list holds plain functions, so each step must take a Scenery& and return nothing, and a new
// step runs only once it is named here. HoldOffTheEdge follows the loop, when all the props are
// in.
void AddScenery(Layout& layout) {
  Scenery scenery(layout);
  for (const auto add : {LayTrails, AddStation, AddTown, AddFlats, AddOasis, AddQuarry, AddMineHead}) add(scenery);
  scenery.HoldOffTheEdge();
}

}  // namespace content::canyon
