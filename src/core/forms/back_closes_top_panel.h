#pragma once

namespace game {

/// What the player's way back does, Escape on a desktop: the panel drawn on top closes as its own X or refusal would
/// close it, and a walk-in sheet, which has none, is put away. With nothing open it does nothing.
void CloseTopPanel();

}  // namespace game
