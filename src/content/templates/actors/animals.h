#pragma once

#include "base/food/chicken_follow.h"
#include "content/art/model.h"
#include "engine/animation/animator.h"

namespace content {

/// These add a jointed animal facing +z and return its animator. "state" is 0 to stand and 1 to run; the dog also
/// knows the squad's other states, and "eating".
engine::Animator& AddDogFigure(Object& parent);
engine::Animator& AddCowFigure(Object& parent);

game::ChickenFollow& AddChicken(Object& parent, Vec3 at, Object& follows);

/// Standing in one piece, for icons.
Model DogModel();
Model CowModel();

}  // namespace content
