/*
 * Dresses the farm with roads, fields, fences, props and ground cover, one step for the roads and
 * then one for each part of the map. The steps share a single Scenery, made over the layout, and
 * each adds its own patches to the land and its own models on top. None of them reads what another
 * has placed, so they agree only through coordinates. Many of these repeat the positions of gates,
 * spawn points, trees and buildings in farm.cpp and farm_groups.cpp, and must be changed along
 * with them.
 */
#include "content/art/farmyard.h"
#include "content/art/haunts.h"
#include "content/art/junk.h"
#include "content/art/lineside.h"
#include "content/art/nature.h"
#include "content/art/palette.h"
#include "content/art/props.h"
#include "content/levels/farm.h"
#include "content/levels/scenery.h"
#include "content/levels/worlds.h"

namespace content::farm {
namespace {

using namespace palette;

// Each of these fixes a colour and takes no arguments, which lets Put, Dot and Lair have it by
// name. Blossom is an oak in pink and Fir a pine in dark green.
Model Hollow() { return haunts::Hollow(kStone.Shaded(0.8F), kLeafDark); }
Model Rock() { return nature::Boulder(kStone); }
Model Rosebush() { return nature::FloweringBush(kLeafDark, kPink); }
Model Fir() { return nature::Pine(kLeafDark); }
Model Blossom() { return nature::Oak(Color::Hex(0xf5a8c8)); }

// The points stray a little from the straight line so that the roads wander, but they come back to
// the middle at the gates: (0, -48) at gate 0, (0, -10) at gate 1, 70 either way at gates 2 and 3,
// and -104 east at gates 4 and 5. The main road is the widest at 4.2, and the side paths are 3 to
// 3.6.
void LayRoads(Scenery& scenery) {
  scenery.land.Lay(terrains::Road())
      .Lane({At(1, -74), At(-1, -62), At(0, -48), At(1.5F, -30), At(0, -10), At(-1, 22), At(0.5F, 62), At(0, 94),
             At(2, 108), At(1, 122), At(-2, 134)},
            4.2F)
      .Lane({At(-126, 39), At(-116, 43), At(-104, 43), At(-88, 45), At(-70, kCrossroad), At(-20, 44.5F), At(20, 43.5F),
             At(70, kCrossroad), At(86, 42), At(102, 44)},
            3.8F)
      .Lane({At(-28, -34), At(-14, -33), At(0, -31), At(14, -32.5F), At(28, -34)}, 3.2F)
      .Lane({At(107, 20), At(106, 36), At(102, 44), At(103, 60), At(102, 84), At(99, 95), At(92, 96)}, 3.2F)
      .Lane({At(-104, 43), At(-105, 58), At(-104, 76), At(-104, 100), At(-101, 116), At(-102, 132), At(-104, 150),
             At(-104, 168), At(-108, 177), At(-116, 177)},
            3.6F)
      .Lane({At(-118, 102), At(-104, 100), At(-86, 102)}, 3)
      .Lane({At(-20, 98), At(0, 97), At(20, 98)}, 3);
}

void AddGlade(Scenery& scenery) {
  scenery.Put(props::Tent, At(-8.5F, -65), -35);
  scenery.Campfire(At(-4.6F, -69));
  scenery.Put(props::FallenLog, At(-7.5F, -74), 20);
  scenery.Put(farmyard::Cart, At(7.5F, -64.5F), 25);
  scenery.Put(props::LampPost, At(-4.5F, -54.5F));
  scenery.Fence(props::RailFence, {At(4, -54), At(5.5F, -58), At(12.5F, -59)});
  scenery.land.Lay(terrains::Pond()).Lane({At(8.5F, -70.5F), At(11, -69.5F)}, 6.5F);
  // Two spots are marked bare: the eastern end of the pond, and the place at (-4, -60) where
  // AddOpening leaves the dynamite.
  scenery.land.bare.Disc(At(11, -69.5F), 3).Disc(At(-4, -60), 1.5F);
  scenery.land.Lay(terrains::Poppies()).Disc(At(8.5F, -55.5F), 3).Disc(At(-9, -57), 2.8F);
}

void AddForecourt(Scenery& scenery) {
  scenery.Put(farmyard::Barn, At(25, -20));
  scenery.Put(farmyard::Silo, At(30.6F, -17));
  scenery.Put(farmyard::Cottage, At(-26, -15));
  scenery.Put(farmyard::Haystack, At(22, -40));
  scenery.Put(farmyard::Tractor, At(24, -28), 15);
  scenery.Put(farmyard::Scarecrow, At(-10, -39));
  scenery.Put(props::Signpost, At(-3.5F, -27.5F));
  scenery.Dot(props::Barrels, {At(6, -16)});
  scenery.Dot(props::Crates, {At(-22, -41)});
  scenery.Dot(haunts::DeadTree, {At(-24, -24), At(-7, -17)});
  // The two fields leave the strip from -4 to 6 free for the main road, and they end at -36, south
  // of the path that crosses the forecourt.
  scenery.Field(terrains::Pumpkins(), At(-18, -44), At(-4, -36));
  scenery.Field(terrains::Cabbages(), At(6, -44), At(18, -36));
  scenery.land.Lay(terrains::Straw()).Lane({At(22, -26), At(29, -25)}, 8);
  // The blight surrounds the pit that AddOpening digs at the same point. The bare disc is 1.5
  // smaller, so a ring of blight shows around it.
  scenery.land.Lay(terrains::Blight()).Disc(At(-15, -23), 7.5F);
  scenery.land.bare.Disc(At(-15, -23), 6);
  // The lairs stand just outside the room's edges at 34 either way, and the forecourt's two spawn
  // points lie about 6 in front of them.
  scenery.Lair(Hollow, At(-36, -29), -40);
  scenery.Lair(Hollow, At(36, -30), 40);
}

void AddBase(Scenery& scenery) {
  // The cobbles mark the crossing of the main road and the road from the meadow to the station.
  scenery.land.Lay(terrains::Cobbles()).Disc(At(0, kCrossroad), 7.2F);
  // The gravel lies under the two gear cars at (22, 11) and (31, 18), and the clover two lines
  // down takes in six of the seven trees that AddResources lists first.
  scenery.land.Lay(terrains::Gravel()).Room(At(16, 4), At(37, 23), 6);
  scenery.land.Lay(terrains::Straw()).Lane({At(-30, 36), At(-22, 31)}, 7);
  scenery.land.Lay(terrains::Clover()).Room(At(-37, 4), At(-13, 24), 7);
  // Each bed is 2.5 wide and 5 long, just west of the main road; the one from 32.5 runs to 37.5.
  // The two beds after the loop mirror those at 32.5 and 55 on the east side. The bed at 70 has no
  // twin.
  for (const float north : {32.5F, 55.0F, 70.0F}) {
    scenery.Field(terrains::FlowerBed(), At(-6.25F, north), At(-3.75F, north + 5));
  }
  scenery.Field(terrains::FlowerBed(), At(3.75F, 55), At(6.25F, 60));
  scenery.Field(terrains::FlowerBed(), At(3.75F, 32.5F), At(6.25F, 37.5F));
  scenery.Field(terrains::Cabbages(), At(18, 22), At(30, 26));
  scenery.Field(terrains::Pumpkins(), At(-28, 24), At(-18, 28));
  scenery.Field(terrains::Sunflowers(), At(35.8F, 62), At(38.2F, 74));
  // The stones lead off the main road toward the building plots. The third path ends at (-10, 30),
  // near the sawmill at (-15, 36), and the fourth at (6.5, 17), near generator 0 at (11, 23).
  scenery.Line(props::SteppingStones, {At(3, 64.5F), At(12, 66)});
  scenery.Line(props::SteppingStones, {At(-3, 64.5F), At(-10, 66)});
  scenery.Line(props::SteppingStones, {At(-3.5F, 29), At(-10, 30)});
  scenery.Line(props::SteppingStones, {At(2, 16), At(6.5F, 17)});
  scenery.Bunting(At(0, 62));
  scenery.Bunting(At(-0.5F, 27));

  scenery.Put(props::Well, At(-7.5F, 23));
  scenery.Put(props::Bench, At(7.5F, 67.5F));
  scenery.Put(props::Signpost, At(6.5F, 49.5F));
  for (const Vec3& at : {At(-4.5F, 5), At(-6.5F, 49.5F)}) scenery.Put(props::LampPost, at);
  // The hedges run just inside the palisade, which stands at 84.
  scenery.Fence(props::Hedge, {At(-15, 83.2F), At(-24, 83.2F)});
  scenery.Fence(props::Hedge, {At(13, 83.2F), At(22, 83.2F)});
  scenery.Dot(props::Barrels, {At(36, 6), At(-37, 66)});
  scenery.Dot(props::Crates, {At(27, 78.5F), At(35, 36)});
  scenery.Dot(props::Woodpile, {At(-29, 38), At(-9, 5)});
  scenery.Dot(junk::Tyres, {At(28, 5)});
  scenery.Dot(junk::Drums, {At(16, 3.5F)});
  scenery.Dot(Blossom, {At(36, 80)}, 0.9F);
}

// The west field comes first and then the east one, both outside the side walls at 40 and within
// the room's edge at 66. Nothing is sown between 38 and 48 north, so the crossroad at 44 stays
// clear. The ground around (-55, 72) and (55, 72) is left free as well, for generators 8 and 6.
void AddSideFields(Scenery& scenery) {
  scenery.Field(terrains::Wheat(), At(-65, 13), At(-47, 19.5F));
  scenery.Field(terrains::Cabbages(), At(-66, 22), At(-62, 38));
  scenery.Field(terrains::Sunflowers(), At(-64, 48), At(-52, 52));
  scenery.Field(terrains::Lavender(), At(-50, 58), At(-46, 82));
  scenery.Put(farmyard::Scarecrow, At(-56, 17));
  scenery.Put(farmyard::Beehives, At(-62.5F, 66));
  scenery.Put(farmyard::HayBales, At(-53, 38), 10);
  scenery.Fence(props::RailFence, {At(-64, 40), At(-57, 40)});

  scenery.Field(terrains::Lavender(), At(60, 18), At(66, 38));
  scenery.Field(terrains::Pumpkins(), At(46, 60), At(50, 82));
  // The bed and the picket fence share the same ends, with the fence just north of the bed, so
  // move them together.
  scenery.Field(terrains::FlowerBed(), At(52.5F, 48.75F), At(62.5F, 51.25F));
  scenery.land.Lay(terrains::Poppies()).Lane({At(48, 14), At(57, 5)}, 8);
  scenery.Fence(props::PicketFence, {At(52.5F, 52), At(62.5F, 52)});
  scenery.Put(farmyard::WashingLine, At(50, 15), 15);
  scenery.Put(farmyard::Beehives, At(62.5F, 65));
  scenery.Put(farmyard::Cottage, At(54, 86));
  scenery.Put(farmyard::Coop, At(-53, 83));
}

void AddNorthField(Scenery& scenery) {
  // This gravel lies outside door 0, under the shredder at (0, 90) and out toward the two Tesla
  // towers at 9 either way.
  scenery.land.Lay(terrains::Gravel()).Lane({At(-7, 90), At(7, 90)}, 11);
  // The crops leave a strip from -3.5 to 6 for the main road, off centre because the road swings
  // out to 2 east at 108 north. The next fields out stop short of generator 3 at (-20, 104) and
  // the hotel at (20, 104).
  scenery.Field(terrains::Wheat(), At(-14, 101), At(-3.5F, 116));
  scenery.Field(terrains::Pumpkins(), At(6, 102), At(14, 112));
  scenery.Field(terrains::Cabbages(), At(6, 116), At(18, 124));
  scenery.Field(terrains::Wheat(), At(26, 88), At(35, 107));
  scenery.Field(terrains::Sunflowers(), At(-34, 98), At(-26, 110));
  scenery.Field(terrains::Cabbages(), At(-24, 86), At(-14, 92));
  scenery.land.Lay(terrains::Poppies()).Lane({At(15, 89), At(22, 90)}, 6).Disc(At(-8, 122), 3.5F);
  scenery.land.Lay(terrains::Pond()).Lane({At(26, 123), At(28, 122)}, 10);
  scenery.Put(farmyard::Scarecrow, At(-8, 109));
  scenery.Put(farmyard::Haystack, At(12, 129));
  scenery.Put(farmyard::HayBales, At(-12, 127), -15);
  scenery.Put(farmyard::Cart, At(18.5F, 113), -20);
  scenery.Fence(props::RailFence, {At(6, 114), At(13, 114)});
  scenery.Dot(Rock, {At(-32, 114), At(33, 116)});

  // The blight is 15 wide over a gully lane of 13, so it reaches past both edges. The dead trees
  // and graves keep to the sides, clear of the spawn points down the middle, and the lair closes
  // the far end, 8 past the last point at 154.
  scenery.land.Lay(terrains::Blight()).Lane({At(0, 131), At(-3, 142), At(3, 154)}, 15);
  scenery.Dot(haunts::DeadTree, {At(-8.5F, 134), At(7, 138), At(-10, 147), At(10, 150), At(-4.5F, 157)});
  scenery.Dot(haunts::Graves, {At(6.5F, 133), At(-9.5F, 140), At(6, 144), At(-7, 152)});
  scenery.Lair(Hollow, At(3.5F, 162), 0);
}

void AddStation(Scenery& scenery) {
  // The gravel bed is 10 wide and the bare strip along the rails 6, which leaves 2 of gravel on
  // each side. The small room of gravel beside it lies under the gear piles at (84, 8) and (94,
  // 5).
  scenery.land.Lay(terrains::Gravel())
      .Lane({At(kRailwayEast, 2), At(kRailwayEast, kBorderNorth)}, 10)
      .Room(At(80, 2), At(98, 12), 4);
  scenery.land.bare.Lane({At(kRailwayEast, 0), At(kRailwayEast, kBorderNorth)}, 6);
  scenery.Field(terrains::Cobbles(), At(98.6F, 0), At(111.5F, 23));
  scenery.Put(lineside::Depot, At(99, 26));
  // The laid rail begins at 0 north, so the buffer stop stands half a unit behind its end.
  scenery.Put(lineside::BufferStop, At(kRailwayEast, -0.5F));
  scenery.Put(lineside::Luggage, At(102, 4), 20);
  scenery.Put(props::Bench, At(102, 19));
  scenery.Put(props::LampPost, At(105.5F, 20));
  scenery.Put(props::LampPost, At(106, 2));
  scenery.Put(props::WaterTower, At(120, 24));
  scenery.Put(lineside::Signal, At(118, 38));
  scenery.Put(lineside::Boxcar, At(120.5F, 62), 90);
  scenery.Put(props::Signpost, At(98, 48));
  // The poles are unevenly spaced, 40, 28, 20 and 20 apart, which puts them clear of the water
  // tower at 24, the signal at 38 and the boxcar at 62 on the same edge.
  for (const float north : {8, 48, 76, 96, 116}) scenery.Put(lineside::TelegraphPole, At(118.5F, north));
  scenery.Dot(lineside::Sleepers, {At(97, 37), At(120, 86), At(101, 114)});
  scenery.Dot(lineside::CoalHeap, {At(120, 32), At(105, 97)});
  scenery.Dot(props::Barrels, {At(81, 36)});
  scenery.Dot(props::Crates, {At(120, 104), At(120, 14)});
  scenery.Dot(props::Woodpile, {At(96, 54)});
  scenery.Field(terrains::Sunflowers(), At(78, 14), At(84, 22));
  scenery.Field(terrains::Wheat(), At(77, 68), At(82.5F, 104));
  scenery.Field(terrains::Cabbages(), At(96, 102), At(102, 120));
  scenery.land.Lay(terrains::Poppies()).Lane({At(96, 82), At(96, 90)}, 5.5F).Lane({At(82, 49), At(92, 50)}, 6);
  // The station's spawn point is out in the open at (100, 70), so it gets a burrow in the ground
  // instead of a lair at the edge. The point falls within the bare disc of 3 around the burrow, so
  // keep the two together.
  scenery.land.Lay(terrains::Blight()).Disc(At(98, 69), 5);
  scenery.Overlay(haunts::Burrow, At(98, 69.5F));
  scenery.land.bare.Disc(At(98, 69.5F), 3);
  scenery.Put(haunts::DeadTree, At(93.5F, 68));
}

void AddMeadow(Scenery& scenery) {
  scenery.land.Lay(terrains::Pond()).Lane({At(-122, 21), At(-118, 16), At(-111, 14)}, 12);
  const Object& jetty = scenery.Overlay(farmyard::Jetty, At(-115, 22), 10);
  // The posts are held one by one, at their places in the jetty's own frame, so they follow its
  // yaw of 10 and the jetty as a whole isn't held as a single block.
  for (const Vec3& post : farmyard::kJettyPosts) scenery.Hold(jetty, post, farmyard::kJettyPostRadius);
  scenery.Windmill(At(-88, 22));
  scenery.Put(farmyard::Barn, At(-85, 74));
  scenery.Put(farmyard::Silo, At(-79.4F, 76));
  scenery.Put(farmyard::Coop, At(-126, 55), -20);
  scenery.Put(farmyard::Scarecrow, At(-96, 70));
  scenery.Put(props::Signpost, At(-100, 48));
  scenery.Put(props::Bench, At(-121, 30), -15);
  // The fence runs one unit west of the wheat that is sown below from -100 to -91, between the
  // crop and the road north. The scarecrow at (-96, 70) stands inside that same field.
  scenery.Fence(props::RailFence, {At(-101, 62), At(-101, 76)});
  scenery.Dot(Blossom, {At(-128, 28), At(-111, 34)}, 0.9F);
  scenery.Dot(Rosebush, {At(-98, 55), At(-102, 8)});
  scenery.Dot(farmyard::HayBales, {At(-81, 64)});
  scenery.Field(terrains::Wheat(), At(-100, 62), At(-91, 77));
  scenery.Field(terrains::Wheat(), At(-98, 35), At(-86, 40));
  scenery.Field(terrains::Sunflowers(), At(-122, 68), At(-108, 76));
  scenery.land.Lay(terrains::Poppies()).Lane({At(-106, 35), At(-102, 26), At(-97, 16)}, 10);
  scenery.land.Lay(terrains::Straw()).Lane({At(-124, 51), At(-110, 52)}, 6).Disc(At(-83, 67), 5);
  // The lair is just past the meadow's western edge at -132, behind the spawn point at (-127, 39)
  // that belongs to gate 3.
  scenery.Lair(Hollow, At(-134, 44), -50);
}

void AddPasture(Scenery& scenery) {
  scenery.Windmill(At(-77, 121));
  scenery.Put(props::LampPost, At(-108, 94));
  scenery.Fence(props::StoneWall, {At(-107, 114), At(-107, 123)});
  scenery.Fence(props::StoneWall, {At(-108, 134), At(-108, 143)});
  scenery.Fence(props::RailFence, {At(-97, 107), At(-96, 118), At(-89, 119)});
  scenery.Fence(props::StoneWall, {At(-99, 94), At(-88, 94)});
  scenery.Dot(farmyard::DozingSheep,
              {At(-93, 114), At(-92, 122.5F), At(-112.5F, 119), At(-118, 123), At(-97, 139), At(-127, 115)});
  scenery.Dot(farmyard::Haystack, {At(-127, 98), At(-96, 127)});
  scenery.Dot(farmyard::HayBales, {At(-113, 94), At(-77, 110)});
  scenery.Dot(farmyard::Trough, {At(-119, 116), At(-84, 117)});
  scenery.Dot(Fir, {At(-129, 141), At(-75, 140)});
  // Each strip of clover ends at one of the pasture's two wild cow pens, (-119, 134) and (-86,
  // 133), so it has to follow if a pen moves. The straw after it lies around the two haystacks.
  scenery.land.Lay(terrains::Clover()).Lane({At(-112, 120), At(-119, 134)}, 14).Lane({At(-92, 116), At(-86, 133)}, 14);
  scenery.land.Lay(terrains::Straw()).Lane({At(-126, 99), At(-112, 96)}, 8).Disc(At(-96, 127), 3.5F);
}

void AddScrapyard(Scenery& scenery) {
  // The scrap reaches 2 past the room on the east and west and 4 past it on the north, so it runs
  // on under the sheet fences there.
  scenery.Field(terrains::Scrap(), At(-128, 157), At(-76, 200), 9);
  scenery.Fence(junk::SheetFence, {At(-124, 197), At(-112, 199)});
  scenery.Fence(junk::SheetFence, {At(-98, 199), At(-80, 198)});
  scenery.Fence(junk::SheetFence, {At(-118, 156.3F), At(-108, 156.3F)});
  // The crane fills most of the gap between the two northern fences, which stop at -112 and start
  // again at -98.
  scenery.Put(junk::Crane, At(-107, 198));
  scenery.Put(junk::Bus, At(-89, 193), -8);
  // The junk is set around the generator at (-117, 183), the repairman's cage at (-89, 183) and
  // the two gear cars, so check those places before adding more.
  scenery.Dot(junk::Heap, {At(-102, 184), At(-125, 175), At(-80, 172), At(-117, 191), At(-77.5F, 188.5F)});
  scenery.Dot(junk::Tyres, {At(-109, 164), At(-97, 175), At(-124, 163)});
  scenery.Dot(junk::Drums, {At(-98, 160), At(-111, 171.5F), At(-124, 185)});
}

}  // namespace

// The ten steps run in the order listed, and each must take a Scenery& and return nothing to fit
// in the list. A step left out of it compiles but places nothing. HoldOffTheEdge is called once,
// after the last step, and LayOutFarm then clears the ground.
void AddScenery(Layout& layout) {
  Scenery scenery(layout);
  for (const auto add : {LayRoads, AddGlade, AddForecourt, AddBase, AddSideFields, AddNorthField, AddStation, AddMeadow,
                         AddPasture, AddScrapyard})
    add(scenery);
  scenery.HoldOffTheEdge();
}

}  // namespace content::farm
