#pragma once

namespace engine {
class Object;
}

namespace game {
class GameScene;
}

namespace content {

/// Fills the wave tables of both worlds from `assets/waves.json`.
void AddWaves(engine::Object& parent, game::GameScene& scene);

}  // namespace content
