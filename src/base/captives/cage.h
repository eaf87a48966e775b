#pragma once

#include <vector>

#include "engine/scene/object.h"
#include "engine/scene/ref.h"

namespace game {

/// For a captive freed in an earlier play: takes its cage and guards away, a moment after the level appears.
void OpenCage(const std::vector<engine::Ref<engine::Object>>& cage);

}  // namespace game
