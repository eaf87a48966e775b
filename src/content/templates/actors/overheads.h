#pragma once

#include "content/art/model.h"
#include "screens/hud/hp_bar.h"

/// What floats over an actor's head.
namespace content {

/// `width` is in canvas units.
game::HpBar& AddHealthBar(Object& parent, float height, Color color, float width = 120);

/// Fades a health bar out while it is full, so that it hides no sign near its owner until he is hurt.
void ShowWhileHurt(game::HpBar& bar);

/// A bobbing speech bubble.
Object& AddBubble(Object& parent, float height, std::string text);

}  // namespace content
