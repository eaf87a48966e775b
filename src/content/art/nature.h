#pragma once

#include "content/art/model.h"

/// What grows and lies about in the wild, standing on its origin. They come by the thousand, so they have few faces.
namespace content::nature {

Model Pine(Color color);  // 7 tall.
Model Oak(Color color);   // 6 tall.
Model Birch(Color color);
Model Sapling(Color color);
Model Bush(Color color);
Model FloweringBush(Color color, Color blossom);
Model Boulder(Color color);
Model Cactus();

/// A pillar of layered rock, 8 across and 7 tall.
Model Butte(Color rock, Color top);
Model Stalagmite(Color color);
Model Crystals(Color color);
Model Crag(Color rock);
Model OreRock(Color rock, Color ore);
Model Toadstool(Color cap);

// For the far wilds.
Model FarPine(Color color);
Model FarOak(Color color);
Model FarCrag(Color rock);
Model FarRock(Color rock, Color top);

// Small enough to walk through.
Model Tuft(Color color);
Model Grass(Color color);
Model Fern(Color color);
Model Reeds();
Model PricklyPear();
Model Shards(Color color);
Model Stump();
Model Flowers(Color color);
Model Pebbles(Color color);
Model Mushrooms(Color cap, bool glowing = false);
Model Bones();

// Flat on the ground.
Model Blotch(Color color, float radius);
Model Flagstone(Color color, float radius, int variant);
Model Crack(Color color, bool glowing = false);
Model Planks(Color color);                       // 2 by 2.
Model Litter(Color color, float width = 0.24F);  // Leaves or straws.
Model LilyPad(bool in_flower);

}  // namespace content::nature
