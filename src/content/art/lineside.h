#pragma once

#include "content/art/model.h"

/// What stands beside the railway. Each stands on its origin with its front toward +x.
namespace content::lineside {

Model Depot();
Model Signal();
Model TelegraphPole();
Model Boxcar();
Model Luggage();
Model Sleepers();
Model CoalHeap();
Model BufferStop();

}  // namespace content::lineside
