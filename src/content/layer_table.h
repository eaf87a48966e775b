#pragma once

namespace content {

/// Tells the running engine which of the game's layers collide with and trigger each other. All others pass unnoticed.
void ApplyLayerTable();

}  // namespace content
