#pragma once

#include <array>

#include "content/art/model.h"

namespace content {

/// Held at the origin, with the barrel along +z.
struct GunModels {
  /// The plain gun, and what each of the next grades adds.
  std::array<Model, 4> parts;
  Vec3 muzzle;
};

GunModels MakeGunModels(int gun);

}  // namespace content
