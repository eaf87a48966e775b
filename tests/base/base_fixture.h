#pragma once

#include <cstddef>
#include <vector>

#include "base/buildings/building.h"
#include "base/buildings/set_resourses.h"
#include "content/levels/guide.h"
#include "content/templates/actors/enemies.h"
#include "content/templates/base/site.h"
#include "enemies/kinds/farm_monster.h"
#include "engine/scene/scenes.h"
#include "player/hero/player.h"
#include "player/hero/player_body.h"
#include "screens/tutorial/tutor.h"
#include "screens/tutorial/tutor_step.h"
#include "support/game/game_fixture.h"

namespace engine {
class Component;
}

namespace game {

class GameScene;

/// A bare level, and short ways about it.
class BaseTest : public support::GameFixture {
 protected:
  /// Out of everything's way, and out of his weapon's range of the origin.
  static constexpr engine::Vec3 kAside{45, 0, 45};

  /// The level's components of that kind, hidden ones too, in the order in which they were added.
  template <class T>
  static std::vector<T*> All() {
    return engine::Scenes::ActiveRoot().GetAllInTree<T>();
  }

  template <class T>
  static T& The(std::size_t nth = 0) {
    return *All<T>().at(nth);
  }

  static void AddTutor(engine::Object& root, GameScene& scene) {
    scene.Tutor = root.AddChild("tutor").Add<Tutor>();
    scene.Tutor->Steps.resize(static_cast<std::size_t>(TutorStep::FixGenerator) + 1);
  }

  void PutHero(engine::Vec3 point) {
    Hero().Owner().SetPosition(engine::Flat(point) + Player::kHoverHeight * engine::kUp);
    Step(3);
  }

  void Visit(const engine::Component& thing, float seconds = 1) {
    PutHero(content::PadOf(thing).Position());
    RunFor(seconds);
  }

  /// Leaves and comes back.
  void Revisit(const engine::Component& thing, float seconds = 1) {
    PutHero(kAside);
    Visit(thing, seconds);
  }

  static FarmMonster& Send(content::WaveEnemy kind, engine::Vec3 from) {
    return content::WaveEnemyTemplate(kind).Spawn(from);
  }
};

}  // namespace game
