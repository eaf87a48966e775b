#pragma once

#include <array>

#include "content/art/model.h"

/// The farm's scenery. Each stands on its origin with its front toward +x.
namespace content::farmyard {

Model Barn();
Model Haystack();
Model Cart();
Model Pumpkins();
Model Cottage();
Model Silo();
Model Coop();
Model Scarecrow();
Model Tractor();
Model HayBales();
Model Beehives();
Model Trough();
Model DozingSheep();
Model WashingLine();

/// Runs out 4.5 toward +x, with a boat beside it, on posts at its sides.
inline constexpr std::array<Vec3, 4> kJettyPosts{
    {{0.4F, 0, 1.05F}, {4.1F, 0, 1.05F}, {0.4F, 0, -1.05F}, {4.1F, 0, -1.05F}}};
inline constexpr float kJettyPostRadius = 0.18F;
Model Jetty();

/// The mill without its sails, which turn about x at `kSailHub`.
inline constexpr Vec3 kSailHub{2.6F, 7.6F, 0};
Model Windmill();
Model WindmillSails();

}  // namespace content::farmyard
