#pragma once

namespace content {

/// Each registers its scenes with the running engine and asks for the first of them.
void StartGame();
void StartInventoryDemo();

}  // namespace content
