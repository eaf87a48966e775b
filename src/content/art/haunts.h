#pragma once

#include "content/art/model.h"

/// What stands where the enemies come from. Each stands on its origin with its front toward +x.
namespace content::haunts {

Model Hollow(Color rock, Color cap);

/// A hole that can be walked over.
Model Burrow();
Model DeadTree();
Model Graves();

}  // namespace content::haunts
