#pragma once

#include "engine/scene/object.h"

namespace game {
class MenuUI;
class WinRewardUI;
}  // namespace game

namespace content {

/// The most cards that a chest may hold.
inline constexpr int kMostChestCards = 12;

/// Adds every screen that sells or hands out something, all hidden, and enters them in the hub. `layer` fills the
/// canvas above the HUD.
void BuildShopScreens(engine::Object& layer, game::MenuUI& menu);

/// Adds a hidden view, 900 units square, in which one of four prizes turns.
game::WinRewardUI& AddRewardViewer(engine::Object& parent);

}  // namespace content
