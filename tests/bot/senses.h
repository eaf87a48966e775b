#pragma once

#include <vector>

#include "core/level/game_scene.h"
#include "core/save/sls.h"
#include "enemies/kinds/farm_monster.h"
#include "engine/scene/scenes.h"
#include "screens/hud/menu_ui.h"

/// What the bot may read of the game. It writes nothing.
namespace bot {

inline const game::GameData& Save() { return game::SLS::Data().Game; }
inline int Held(game::ResoursesType type) { return game::SLS::Data().Game.Stock(type).Value(); }

/// Counted through both worlds.
inline int WaveNumber() { return Save().Level.Value() + Save().LevelTwoWorlds.Value(); }

bool InMine();
bool IsHurt();
engine::Vec3 HeroPosition();  // On the ground.
float DistanceTo(engine::Vec3 point);

/// Whether he can walk to within a few steps of a point.
bool CanReach(engine::Vec3 point);

/// The living enemies within that distance of him, the nearest first.
std::vector<game::FarmMonster*> EnemiesWithin(float distance);

/// The things of a kind that are shown, in his world, and that `wanted` accepts, the nearest first.
template <class T, class Filter>
std::vector<engine::Ref<T>> Around(const std::vector<engine::Ref<T>>& things, Filter wanted) {
  constexpr float kSameWorld = 280;
  std::vector<engine::Ref<T>> found;
  for (const engine::Ref<T>& thing : things) {
    if (thing && thing->IsActive() && DistanceTo(thing->Position()) < kSameWorld && wanted(*thing))
      found.push_back(thing);
  }
  std::ranges::stable_sort(found, {}, [](const engine::Ref<T>& thing) { return DistanceTo(thing->Position()); });
  return found;
}

template <class T>
std::vector<engine::Ref<T>> FindAll() {
  const std::vector<T*> all = engine::Scenes::FindAll<T>();
  return {all.begin(), all.end()};
}

}  // namespace bot
