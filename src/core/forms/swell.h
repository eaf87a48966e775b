#pragma once

#include "engine/scene/component.h"

namespace game {

/// Scales the object evenly from one size to another in that much game time, and then leaves it at 1.
engine::Routine Swell(engine::Ref<engine::Object> object, float from, float to, float seconds);

}  // namespace game
