#pragma once

#include "content/art/figure.h"

/// The figures of the surface's enemies. They come in crowds, so each keeps to some 150 triangles.
namespace content::enemy_models {

FigureModel Shambler();
FigureModel Sprinter();
FigureModel Brute();
FigureModel Imp();
FigureModel Ironclad();
FigureModel Scarecrow();
FigureModel Outlaw();
FigureModel Juggernaut();
FigureModel Carrier();
FigureModel Chaser();
FigureModel Guard();

/// The carrier's load, about his torso.
Model PowderKeg();

}  // namespace content::enemy_models
