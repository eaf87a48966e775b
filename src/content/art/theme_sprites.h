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

/// Clear in the middle, and ever more solid toward the edges.
engine::Sprite Vignette();

/// How much of a card's height is its lower lip.
inline constexpr float kLip = 14;

}  // namespace content::ui::sprites
