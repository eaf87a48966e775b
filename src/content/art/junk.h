#pragma once

#include "content/art/model.h"

/// The scrapyard's scenery. Each stands on its origin with its front toward +x.
namespace content::junk {

Model Tyre();
Model Scraps(Color color);

// Too large to walk through.
Model Tyres();
Model Drums();
Model Heap();
Model Bus();
Model Crane();

/// Joins up along z.
Model SheetFence();

}  // namespace content::junk
