#pragma once

#include "content/art/model.h"
#include "content/templates/actors/toughness.h"
#include "enemies/spawning/spawner.h"

namespace content {

enum class MineDweller {
  kRat,      // Bites.
  kSpitter,  // Shoots from afar.
};

engine::Template<game::FarmMonster> MineDwellerTemplate(MineDweller kind, const Toughness& toughness = {});

/// A mound 6 wide whose brood comes out toward its +z. The toughness counts for both. The caller sets
/// `undergroundDoor` and lists the nest at that door, or else sets `dontSave`.
game::Spawner& AddNest(Object& parent, Vec3 at, int index, MineDweller brood, const Toughness& toughness = {});

Model NestModel();

}  // namespace content
