#pragma once

#include "content/art/model.h"
#include "core/level/game_scene.h"
#include "player/hero/player.h"
#include "player/hero/player_pre_rol.h"

namespace content {

/// The squad's places, not counting the dog's.
inline constexpr int kSquadPlaces = 8;

/// Adds the hero, the level's camera and the weapon stand with its camera, and enters them in `scene`. The camera
/// takes him to the scene's start point. `parent` must stand at the origin.
game::Player& AddHero(Object& parent, game::GameScene& scene);

/// A double of the hero who walks from wherever he stands to `finish`, and then loads the surface.
game::PlayerPreRol& AddOpeningWalk(Object& parent, Vec3 finish);

/// Standing in one piece, for icons.
Model HeroModel();

}  // namespace content
