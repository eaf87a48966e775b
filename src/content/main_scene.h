#pragma once

#include "engine/scene/object.h"

namespace content {

/// The single instances and every screen. Throws `engine::FatalError` for an asset that cannot be used.
void BuildMainScene(engine::Object& root);

}  // namespace content
