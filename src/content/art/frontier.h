#pragma once

#include "content/art/model.h"

/// The canyon's scenery. Each stands on its origin with its front toward +x.
namespace content::frontier {

Model Saloon();
Model Bank();
Model Store();
Model AssayOffice();
Model Wagon();
Model Hoodoo();

/// Spans a way along x, with 8 between its feet, which stand on z this far apart, centre to centre, and are about
/// this thick at the knee.
inline constexpr float kArchFootApart = 13.6F;
inline constexpr float kArchFootRadius = 3.0F;
Model RockArch();
Model Palm();
Model Ribcage();
Model CutStone();

/// Three steps of hewn rock, 12 along z.
Model QuarryFace();
Model Derrick();

}  // namespace content::frontier
