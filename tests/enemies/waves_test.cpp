#include <numeric>

#include "core/level/game_scene.h"
#include "enemies/kinds/enemy_building_destroyer.h"
#include "enemies/spawning/enemy_spawner.h"
#include "player/hero/player_body.h"
#include "screens/hud/menu_ui.h"
#include "screens/upgrades/hero_screens.h"
#include "screens/upgrades/prices.h"
#include "support/game/game_fixture.h"

namespace game {
namespace {

/// What one wave of the real tables brings, as the hero meets it.
struct Pressure {
  float health_a_second = 0;  // Of the enemies sent, while they are being sent.
  float blow = 0;             // Of one of them, carriers aside: they go for buildings.
};

class WaveTables : public support::GameFixture {
 protected:
  void SetUp() override { Boot(); }

  /// Both worlds, in the order of play.
  std::vector<Pressure> Campaign() {
    std::vector<Pressure> waves;
    for (const SpawnersPoints& world : Level().SpawnersPoints) {
      for (const auto& spawner : world.EnemySpawners) {
        float health = 0;
        std::vector<float> blows;
        for (const auto& kind : spawner->monsters) {
          FarmMonster& enemy = kind.Spawn(-engine::kUp * 100.0F);
          health += static_cast<float>(enemy.StartHp);
          if (!enemy.Sibling<EnemyBuildingDestroyer>()) blows.push_back(static_cast<float>(enemy.Damag));
          enemy.Owner().Destroy();
        }
        waves.push_back({health / static_cast<float>(spawner->monsters.size()) / spawner->interval,
                         std::accumulate(blows.begin(), blows.end(), 0.0F) / static_cast<float>(blows.size())});
      }
    }
    Step();
    return waves;
  }

  /// The mean of a wave and its neighbours, since the mix of kinds swings from one wave to the next.
  static float Around(const std::vector<Pressure>& waves, std::size_t wave, float Pressure::*measure) {
    const std::size_t first = wave == 0 ? 0 : wave - 1;
    const std::size_t last = std::min(wave + 1, waves.size() - 1);
    float sum = 0;
    for (std::size_t i = first; i <= last; ++i) sum += waves[i].*measure;
    return sum / static_cast<float>(last - first + 1);
  }
};

TEST_F(WaveTables, GrowStepByStepThroughBothWorlds) {
  constexpr float kSteepest = 1.5F;  // From one wave to the next, as the kinds of enemy come in.
  const std::vector<Pressure> waves = Campaign();
  ASSERT_EQ(waves.size(),
            Level().SpawnersPoints[0].EnemySpawners.size() + Level().SpawnersPoints[1].EnemySpawners.size());
  for (const auto measure : {&Pressure::health_a_second, &Pressure::blow}) {
    for (std::size_t wave = 1; wave < waves.size(); ++wave) {
      EXPECT_LE(Around(waves, wave, measure), kSteepest * Around(waves, wave - 1, measure)) << "wave " << wave + 1;
    }
    EXPECT_GT(waves.back().*measure, 2 * waves.front().*measure);
  }
}

TEST_F(WaveTables, ACrowdTakesSecondsToFellAHeroWithAllTheHealthOnSale) {
  constexpr float kCrowd = 10;   // As many as can stand around him, each landing about a blow a second.
  constexpr float kSeconds = 4;  // Enough to see it coming, and to run.
  const UpgradeRow health = static_cast<UpgradeScreen&>(*Menu().HealUI).Rows()[0];
  const float bare = Hero().Model->Hp;
  const auto most_health = [&](std::size_t levels) {
    return bare * (1 + health.step / 100 * static_cast<float>(levels));
  };
  const std::array<float, 2> most{most_health(health.prices.size()), most_health(UpdutesPrice::kMostHealthLevels)};

  const std::vector<Pressure> waves = Campaign();
  const std::size_t first_world = Level().SpawnersPoints[0].EnemySpawners.size();
  for (std::size_t wave = 0; wave < waves.size(); ++wave) {
    const float hp = most[wave < first_world ? 0 : 1];
    EXPECT_GE(hp / (kCrowd * waves[wave].blow), kSeconds) << "wave " << wave + 1 << " with " << hp << " health";
  }
}

}  // namespace
}  // namespace game
