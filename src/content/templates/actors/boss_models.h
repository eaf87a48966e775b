#pragma once

#include "content/art/figure.h"

/// The bosses' figures, at the size of a man.
namespace content::boss_models {

FigureModel Boar();
FigureModel PumpkinKing();
FigureModel Marshal();
FigureModel Toadstool();
FigureModel Furnace();
FigureModel Bull();
FigureModel Cactus();
FigureModel Golem();

/// Held at its origin, with the muzzle at z 1.8.
Model Cannon(Color barrel, Color trim);

}  // namespace content::boss_models
