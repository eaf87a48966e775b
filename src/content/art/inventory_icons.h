#pragma once

#include <string_view>

#include "engine/graphics/sprite.h"

namespace content::icons {

/// The picture that the inventory's asset calls by that name. Throws `engine::FatalError` for an unknown one.
engine::Sprite InventoryItem(std::string_view name);

}  // namespace content::icons
