#pragma once

#include "content/art/model.h"

namespace game {
class GameScene;
class Tutor;
}  // namespace game

namespace content {

/// Adds the tutorial with its marker and line, and enters it in `scene`. The steps' targets are left to the caller.
game::Tutor& AddTutor(Object& parent, game::GameScene& scene);

}  // namespace content
