#pragma once

#include "engine/scene/layer.h"

/// The game's layers. `content/layer_table.cpp` says which of them meet.
namespace game::layers {

inline const engine::Layer kDefault;  // Walls and whatever else is in the way.
inline const engine::Layer kGround{"Ground"};
inline const engine::Layer kPlayer{"Player"};          // The hero's controller.
inline const engine::Layer kPlayerBody{"PlayerBody"};  // The hero's body, the squad and the farmers.
inline const engine::Layer kFootprint{"Footprint"};    // The ground that the hero's body covers as drawn.
inline const engine::Layer kWorker{"Worker"};          // Workers and animals.
inline const engine::Layer kEnemy{"Enemy"};            // An enemy as a whole.
inline const engine::Layer kEnemyPart{"EnemyPart"};    // The hit boxes of its limbs.
inline const engine::Layer kEnemyDeadPart{"EnemyDeadPart"};
inline const engine::Layer kBullet{"Bullet"};
inline const engine::Layer kEnemyBullet{"EnemyBullet"};
inline const engine::Layer kToken{"Token"};  // Thrown, and not to be picked up yet.
inline const engine::Layer kMoney{"Money"};
inline const engine::Layer kPickUp{"PickUp"};    // The hero's reach for tokens.
inline const engine::Layer kSensor{"Sensor"};    // Volumes that watch for enemies and resources.
inline const engine::Layer kFinder{"Finder"};    // The workers' search spheres.
inline const engine::Layer kNode{"Node"};        // Trees, gear cars and gear piles.
inline const engine::Layer kZone{"Zone"};        // Places that answer when a friend walks in.
inline const engine::Layer kBarrier{"Barrier"};  // Door barriers and trap floors, which enemies walk into.
inline const engine::Layer kViewer{"Viewer"};    // Seen only by the camera of a screen.

}  // namespace game::layers
