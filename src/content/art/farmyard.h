#pragma once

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

/// Runs out 4.5 toward +x, with a boat beside it.
Model Jetty();

/// The mill without its sails, which turn about x at `kSailHub`.
inline constexpr Vec3 kSailHub{2.6F, 7.6F, 0};
Model Windmill();
Model WindmillSails();

}  // namespace content::farmyard
