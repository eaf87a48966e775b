#pragma once

#include "content/art/model.h"
#include "screens/hud/hp_bar.h"

/// What floats over an actor's head.
namespace content {

/// `width` is in canvas units.
game::HpBar& AddHealthBar(Object& parent, float height, Color color, float width = 120);

/// A bobbing speech bubble.
Object& AddBubble(Object& parent, float height, std::string text);

}  // namespace content
