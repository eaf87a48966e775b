#pragma once

#include "content/art/model.h"

/// What grows and lies about in the wild, standing on its origin. They come by the thousand, so they have few faces.
namespace content::nature {

Model Pine(Color color);  // 7 tall.
Model Oak(Color color);   // 6 tall.
Model Bush(Color color);
Model Boulder(Color color);
Model Cactus();

/// A pillar of layered rock, 8 across and 7 tall.
Model Butte(Color rock, Color top);
Model Stalagmite(Color color);
Model Crystals(Color color);

// Small enough to walk through.
Model Tuft(Color color);
Model Fern(Color color);
Model Sunflower();
Model Stump();
Model Flowers(Color color);
Model Pebbles(Color color);
Model Mushrooms(Color cap, bool glowing = false);
Model Bones();

}  // namespace content::nature
