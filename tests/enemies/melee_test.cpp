/*
 * Waves and hand-to-hand enemies are tested here, from the start button to the loot on the
 * counter. Some tests play a whole wave, while others place single enemies with Spawn and watch
 * their health, target, speed or remains. The hero is disarmed where the enemies must live long
 * enough to strike or to break through.
 */
#include "base/doors/destroy_door.h"
#include "base/pickups/pick_ups.h"
#include "engine/navigation/agent.h"
#include "engine/physics/body.h"
#include "support/game/arena.h"

namespace {

using namespace support::arena;
using Waves = Arena;

TEST_F(Waves, TheButtonStartsOneThatTheHeroWinsAndItsLootReachesTheCounter) {
  Open();
  StartWave();
  EXPECT_TRUE(InBattle());
  ASSERT_TRUE(RunUntil([] { return !InBattle(); }, 60));
  EXPECT_EQ(Game().Level.Value(), 2);
  // A token counts only once it has been collected, so the test waits for the last one before it
  // compares the total with one dynamite per enemy.
  ASSERT_TRUE(RunUntil([] { return Scenes::FindAll<PickUpToken>().empty(); }, 5));
  EXPECT_EQ(Game().Dinamit.Value(), kWaveSize);
}

TEST_F(Waves, EveryLookRunsUpAndLandsItsBlow) {
  Open();
  Disarm();
  // Covers the kinds that precede the carrier in the enumeration; a kind added after it would not
  // be tried.
  for (int kind = 0; kind < static_cast<int>(WaveEnemy::kCarrier); ++kind) {
    Body().UpduteHp();
    FarmMonster& enemy = Spawn({0, 0, 20}, static_cast<WaveEnemy>(kind));
    ASSERT_TRUE(RunUntil([] { return Body().CurHp < Body().Hp; }, 6)) << kind;
    EXPECT_EQ(Body().Hp - Body().CurHp, enemy.Damag);
    // Removed at once, so that the next kind's blow cannot be mistaken for this one's.
    enemy.Owner().Destroy();
  }
}

TEST_F(Waves, ABlowMissesAHeroWhoHasSteppedAway) {
  Open();
  Disarm();
  const FarmMonster& enemy = Spawn({0, 0, 6});
  // The blow is already under way when the hero starts to walk off, away from the side the enemy
  // came from.
  ASSERT_TRUE(RunUntil([&] { return enemy.StateBot == CharacterState::Fight; }, 3));
  PushStick({0, 0, -1});
  RunFor(2);
  EXPECT_EQ(Body().CurHp, Body().Hp);
}

TEST_F(Waves, AnEnemyDiesOnceAndFallsAwayFromHisKiller) {
  Open();
  Level().IsStartWave = true;  // Whose kills count.
  // The chances of 0 and 100 take the luck out of the loot, so exactly one diamond is expected
  // below. A Ref is needed because the object is gone by the end of the test.
  const Ref<FarmMonster> enemy = Spawn({0, 0, 40}, WaveEnemy::kShambler, {.dynamite_chance = 0, .diamond_chance = 100});
  Step();
  const int cost = enemy->Cost;
  EXPECT_FALSE(enemy->SetDamag(2.9F, nullptr, nullptr));
  // The fraction is dropped: a blow of 2.9 takes 2.
  EXPECT_EQ(enemy->CurHp, enemy->StartHp - 2);
  EXPECT_TRUE(enemy->SetDamag(1000, &Hero().Owner(), nullptr));
  // A blow to a dead enemy still reports him dead, but the kill counter below stays at one.
  EXPECT_TRUE(enemy->SetDamag(1000, &Hero().Owner(), nullptr));
  EXPECT_EQ(Game().SpawnMonsters.Value(), 1);
  RunFor(1.6F);
  for (const auto& part : enemy->Parts) {
    // He stood at z = 40, so his parts have flown at least two units away from the hero who killed
    // him.
    EXPECT_GT(part->Position().z, 42);
    EXPECT_NEAR(part->Position().y, 0.8, 1);
  }
  RunFor(0.2F);
  for (const auto& part : enemy->Parts) {
    EXPECT_FALSE(part->IsEnabled() || part->Sibling<Collider>()->IsEnabled()) << "his remains are in nobody's way";
  }
  RunFor(4);
  EXPECT_FALSE(enemy);
  EXPECT_EQ(Game().Coins.Value(), cost);
  EXPECT_EQ(Game().Diamond.Value(), 1);
}

TEST_F(Waves, FrostAndFireEachHitFourTimesAndDoNotStack) {
  Open();
  FarmMonster& enemy = Spawn({0, 0, 80}, WaveEnemy::kJuggernaut);
  Step();
  const float speed = enemy.Agent->Speed();
  enemy.Frozen(3, 1, nullptr);
  enemy.Frozen(3, 1, nullptr);
  enemy.Fire(3, 10, nullptr);
  EXPECT_EQ(enemy.Agent->Speed(), speed / 2);
  RunFor(5);
  // Four hits of 1 from the frost and four of 10 from the fire make 44. A second frost that
  // stacked would add 4 more, and would have quartered the speed above instead of halving it.
  EXPECT_EQ(enemy.StartHp - enemy.CurHp, 44);
  EXPECT_EQ(enemy.Agent->Speed(), speed);
  EXPECT_FALSE(enemy.FrozenParticle->IsActive());
}

TEST_F(Waves, AnEnemyGoesForARecruitOnlyWhenNearerToHimThanTheHeroIs) {
  Open([](Object&, GameScene&) { Game().MeleeCount.Set(1); });
  PlayerBase& recruit = *Hero().Pocs.front();
  // Switched off and stopped, so that the recruit stays where he is put.
  recruit.SetEnabled(false);
  recruit.Sibling<Agent>()->Stop();
  recruit.Owner().SetPosition({0, 0, 30});
  const FarmMonster& near = Spawn({0, 0, 55});
  const FarmMonster& far = Spawn({0, 0, 65});
  Step(2);
  // With the hero at the origin, he is 30 units from the recruit. The near enemy is 25 away from
  // the recruit and goes for him; the far one is 35 away and goes for the hero.
  EXPECT_EQ(near.Target, &recruit);
  EXPECT_EQ(far.Target, &Hero());
}

TEST_F(Waves, ABarrierHoldsACrowdUntilItIsBroken) {
  Open([](Object& root, GameScene&) { AddWallWithDoor(root, -25); });
  Disarm();
  const DestroyDoor& barrier = *Scenes::FindAll<DestroyDoor>().front();
  std::vector<const FarmMonster*> crowd;
  // Four staggered columns, from x = -45 to -51, spread over z = -20 to 19. They do no damage to
  // the hero, who has to last until the barrier falls.
  for (int i = 0; i < 40; ++i)
    crowd.push_back(&Spawn({-45 - i % 4 * 2, 0, i - 20}, WaveEnemy::kSprinter, {.damage = 0}));
  const auto inside = [&] {
    return std::ranges::count_if(crowd, [](const FarmMonster* enemy) { return enemy->Position().x > -24; });
  };
  // Ends on either event, so an enemy who slips through an unbroken barrier fails the check that
  // follows.
  ASSERT_TRUE(RunUntil([&] { return barrier.IsDestroy || inside() > 0; }, 60));
  EXPECT_TRUE(barrier.IsDestroy);
  Body().CurHp = 1e6F;
  EXPECT_TRUE(RunUntil([&] { return inside() == std::ssize(crowd); }, 10));
}

}  // namespace
