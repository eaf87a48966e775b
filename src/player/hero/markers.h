#pragma once

#include "engine/scene/component.h"

namespace game {

/// Marks the trigger with which the hero collects tokens.
class PickUpPlayer : public engine::Component {};

class PlayerFinder : public engine::Component {};

}  // namespace game
