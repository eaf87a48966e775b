#pragma once

#include "base/food/cow.h"
#include "content/art/model.h"
#include "content/templates/actors/toughness.h"

/// Captives with their guards around them. Each needs open ground 8 units round its place.
namespace content {

struct Guards {
  int count = 2;
  Toughness toughness = {};
};

/// These return the object that holds it all, which may start hidden. `home` is where he waits out a wave.
Object& AddCagedDog(Object& parent, Vec3 at, const Guards& guards);
Object& AddCagedRepairMan(Object& parent, Vec3 at, int index, Object& home, const Guards& guards);

/// She starts hidden, with her guards, until her farm calls for her. `farm` is a point inside the farm's trigger.
game::Cow& AddWildCow(Object& parent, Vec3 at, int index, game::World world, Object& farm, const Guards& guards);

}  // namespace content
