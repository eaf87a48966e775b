#pragma once

#include "content/art/model.h"

/// What miners leave behind, and what they find. Each stands on its origin with its front toward +x.
namespace content::diggings {

Model OreHeap();

/// Pit props across a tunnel, 16 along z, with lamps.
Model TimberFrame();

/// A boarded wall with a lamp.
Model Shoring();

/// The mouth of a shaft in a red cliff.
Model Adit();
Model OreCart();
Model PowderKegs();
Model Brazier();
Model BrokenPillar();
Model Idol();

/// Narrow rails that join up along z.
Model Track();

}  // namespace content::diggings
