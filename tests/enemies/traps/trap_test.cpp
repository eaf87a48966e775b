/*
 * Every kind of trap is run against an enemy that is pinned in place or sent across it, and judged
 * by the health lost in a stretch of time. BootWith puts a single trap at kPlace and the hero out
 * of the way, so the damage measured is the trap's. PutVictim gives the enemy far more health than
 * a trap takes in that time, and DamageWithin compares its health before and after. One
 * parameterised test covers what all kinds share; the others deal with limits and memory that
 * belong to one kind.
 */
#include <functional>
#include <vector>

#include "base/base_fixture.h"
#include "content/templates/base/traps.h"
#include "enemies/traps/trap.h"
#include "enemies/traps/turrets.h"
#include "engine/navigation/agent.h"
#include "player/character_state.h"
#include "screens/upgrades/trap_updute.h"

namespace {

using namespace content;
using namespace engine;
using namespace game;

struct Kind {
  const char* name;
  std::function<Trap&(Object&, const Site&)> add;
  // Relative to the trap. Five units aside suits the towers, while the shredder and the electric
  // floor override it with zero, since their victim has to stand on them.
  Vec3 victim_offset{-5, 0, 0};
};

const Kind kKinds[] = {
    {"Gun", AddGunTower},        {"Fire", AddFireTower},           {"Tesla", AddTeslaTower},
    {"TeslaBall", AddTeslaBall}, {"Shredder", AddShredder, kZero}, {"ElectricFloor", AddElectricFloor, kZero}};

class TrapTest : public BaseTest {
 protected:
  static constexpr Vec3 kPlace{-20, 0, -20};

  void BootWith(const std::function<Trap&(Object&, const Site&)>& add) {
    // The save has to be prepared before the boot that reads it.
    PrepareSave([](GameData& game) { game.Traps[4].IsBuild = true; });
    BootBare([add](Object& root, GameScene&) { add(root, {kPlace, 0, 4, 10}); });
    PutHero(kAside);
  }

  /// An enemy that stays where it is put.
  FarmMonster& PutVictim(Vec3 offset, int health) {
    FarmMonster& enemy = Send(WaveEnemy::kShambler, kPlace + offset);
    enemy.StartHp = health;
    enemy.StateBot = CharacterState::Idle;
    Step();
    return enemy;
  }

  int DamageWithin(const FarmMonster& enemy, float seconds) {
    const int before = enemy.CurHp;
    RunFor(seconds);
    return before - enemy.CurHp;
  }
};

class EveryTrapTest : public TrapTest, public testing::WithParamInterface<Kind> {};

TEST_P(EveryTrapTest, HurtsWithPowerFollowsItsUpgradeAndKills) {
  BootWith(GetParam().add);
  auto& trap = The<Trap>();
  FarmMonster& enemy = PutVictim(GetParam().victim_offset, 100000);
  RunFor(2);
  const int plain = DamageWithin(enemy, 10);
  EXPECT_GT(plain, 0);

  trap.TurnOffEnergy();
  // Lets effects that are still running on the enemy wear off before the three seconds in which no
  // damage is allowed.
  RunFor(5);
  EXPECT_EQ(DamageWithin(enemy, 3), 0);
  EXPECT_FALSE(enemy.Electric->IsActive());
  EXPECT_EQ(enemy.Agent->Speed(), enemy.BaseSpeed);

  trap.TurnOnEnergy();
  Game().Gear.Set(100000);
  for (int level = 0; level < 10; ++level) Menu().TrapUpduteUI->UpduteTower(static_cast<int>(trap.UpduteTypeTower));
  RunFor(2);
  // Measured over ten seconds, like `plain`, so the two figures can be compared directly.
  EXPECT_GT(DamageWithin(enemy, 10), plain * 1.3);

  enemy.CurHp = 1;
  EXPECT_TRUE(RunUntil([&enemy] { return enemy.IsDestroy; }, 2));
}

INSTANTIATE_TEST_SUITE_P(Kinds, EveryTrapTest, testing::ValuesIn(kKinds),
                         [](const auto& kind) { return kind.param.name; });

TEST_F(TrapTest, ArcTowerHoldsOnlySoManyAndFreesThePlacesOfThoseWhoAreGone) {
  BootWith(AddTeslaTower);
  std::vector<FarmMonster*> held;
  for (const float z : {-3.0F, 0.0F, 3.0F}) held.push_back(&PutVictim({-5, 0, z}, 100000));
  Step(2);
  // The three enemies put down first fill the tower's places, so a fourth within the same distance
  // is left alone.
  EXPECT_EQ(DamageWithin(PutVictim({5, 0, 0}, 100000), 2), 0);

  for (FarmMonster* enemy : held) enemy->Owner().Destroy();
  Step();
  // The fourth enemy is still standing there, so for the newcomer to be hit as well, more than one
  // place must have been freed.
  EXPECT_GT(DamageWithin(PutVictim({0, 0, 6}, 100000), 2), 0);
}

TEST_F(TrapTest, FloorSlowsAWalkerOnlyWhileItCrosses) {
  BootWith(AddShredder);
  FarmMonster& enemy = PutVictim({-8, 0, -8}, 100000);
  enemy.StateBot = CharacterState::Run;
  ASSERT_TRUE(RunUntil([&enemy] { return enemy.CurHp < enemy.StartHp; }, 3));
  // A quarter of his speed from the first hit on, and the full speed again once he is six units
  // past the centre.
  EXPECT_FLOAT_EQ(enemy.Agent->Speed(), static_cast<float>(enemy.BaseSpeed) / 4);
  ASSERT_TRUE(RunUntil([&enemy] { return enemy.Position().x > kPlace.x + 6; }, 15));
  EXPECT_EQ(enemy.Agent->Speed(), enemy.BaseSpeed);
  EXPECT_GE(enemy.StartHp - enemy.CurHp, 3 * The<Trap>().DPS);
  EXPECT_EQ(DamageWithin(enemy, 2), 0);
}

TEST_F(TrapTest, TurretHitsARunnerForgetsTheDeadAndHoldsFireWhileTheHeroIsDown) {
  BootWith(AddGunTower);
  FarmMonster& enemy = PutVictim({-12, 0, -4}, 100000);
  // The enemy is in place the whole time: only the hero's state keeps the turret quiet, as the
  // same enemy is hit once that is reversed.
  Hero().Model->IsDead = true;
  EXPECT_EQ(DamageWithin(enemy, 2), 0);

  Hero().Model->IsDead = false;
  enemy.StateBot = CharacterState::Run;
  EXPECT_GE(DamageWithin(enemy, 3), 3 * The<Turret>().Damag);
  enemy.Owner().Destroy();
  RunFor(0.5F);
  // The sensor must drop an enemy that was destroyed inside its range and so never walked out of
  // it.
  EXPECT_TRUE(The<CheckEnemyTrap>().Enemys.empty());
}

}  // namespace
