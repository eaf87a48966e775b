#pragma once

#include <vector>

#include "engine/math/math.h"

namespace engine {

struct Jostler {
  Vec3 position;
  Vec3 velocity;
  float radius = 0;
};

/// Moves those that overlap apart, over the ground plane. One who walks steps round whoever is ahead; one who stands
/// holds his place against those who walk.
void Jostle(std::vector<Jostler>& crowd, float seconds);

}  // namespace engine
