#pragma once

#include "engine/graphics/sprite.h"

/// What the theme's surfaces are painted with. All but the panel are pale, to be tinted.
namespace content::ui::sprites {

engine::Sprite Plate();
engine::Sprite Pill();
engine::Sprite Disc();
engine::Sprite Ring();
engine::Sprite Card();
engine::Sprite Panel();
engine::Sprite BarFill();
engine::Sprite Rays();

/// How much of a card's height is its lower lip.
inline constexpr float kLip = 14;

}  // namespace content::ui::sprites
