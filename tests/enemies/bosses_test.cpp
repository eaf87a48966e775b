/*
 * Boss fights are played through in simulated time: a boss is unlocked, challenged by his button,
 * and judged by what he does to the hero, the scene and the saved progress. OpenFor has to run
 * before Challenge, because it sets the progress that decides which boss is met. Challenge leaves
 * the hero with a huge store of health, so a test that wants him dead lowers it again first. The
 * later tests compare health before and after a stretch of time rather than against a full bar.
 */
#include "content/templates/actors/bosses.h"

#include "base/boxes/boss_box.h"
#include "enemies/bosses/boss_many_parts.h"
#include "enemies/kinds/enemy_projectiles.h"
#include "engine/ui/text.h"
#include "screens/battle/lose_ui.h"
#include "screens/battle/loss_notice.h"
#include "screens/battle/start_boss_button.h"
#include "support/game/arena.h"

namespace {

using namespace support::arena;

constexpr int kSplitter = 3;
constexpr float kUndying = 1e6F;

class Bosses : public Arena {
 protected:
  void OpenFor(int boss) {
    Open([boss](Object&, GameScene&) {
      Game().OpenTrain.Set(true);
      Game().Level.Set(31);
      Game().LevelTwoWorlds.Set(50);
      // Marks the parts before `boss` as owned and leaves his own missing: for 3, parts 0, 1 and 2
      // are set, and for 0 none is.
      std::fill_n(Game().TrainParts.begin(), boss, true);
    });
  }

  BossBase& Challenge() {
    Menu().StartBossButton->SetActive(true);
    Step(2);
    EXPECT_TRUE(Click(*Menu().StartBossButton->button));
    // Set only after the click has started the fight. A float near a million still resolves
    // sixteenths, so ordinary blows remain visible as a difference.
    Body().CurHp = kUndying;
    return dynamic_cast<BossBase&>(*Level().Boss);
  }

  /// He falls within `seconds`, and turns the revival down once its refusal shows.
  bool FallsAndRefuses(float seconds) {
    // Replaces the huge health given by Challenge, so that the next blow that lands is enough.
    Body().CurHp = 1;
    if (!RunUntil([] { return Menu().loseUI->IsActive(); }, seconds)) return false;
    RunFor(2.5F);
    if (!Click(*Menu().loseUI->noThanksBtn)) return false;
    Step(2);
    return true;
  }

  // Skips monsters that are already destroyed but still in the scene. Returns null when none is
  // left, which the last test uses as its end condition.
  static FarmMonster* AnyLeft() {
    for (FarmMonster* monster : Scenes::FindAll<FarmMonster>()) {
      if (!monster->IsDestroy) return monster;
    }
    return nullptr;
  }
};

class EachBoss : public Bosses, public testing::WithParamInterface<int> {};
INSTANTIATE_TEST_SUITE_P(, EachBoss, testing::Range(0, kBossCount));

TEST_P(EachBoss, LandsEverySkillOfHisSeriesAndLeavesHisPartWhenShotDown) {
  OpenFor(GetParam());
  Disarm();
  BossBase& boss = Challenge();
  // Shoot and Fire share one event, so their blows are counted together. A skill that is missing
  // here makes `at` throw, and the test fails instead of passing it over.
  const std::map<BossSkill, std::string> events{{BossSkill::OneHand, "Hit"},
                                                {BossSkill::Jump, "JumpAttak"},
                                                {BossSkill::Shoot, "Shoot"},
                                                {BossSkill::Fire, "Shoot"},
                                                {BossSkill::MassUpShoot, "MasUpShoot"}};
  std::map<std::string, int> landed;
  for (const BossSkill skill : boss.series) {
    const std::string& event = events.at(skill);
    // `second` is true only for the first insertion of an event. Without that check a skill that
    // recurs in the series, or Shoot beside Fire, would add another handler and count each blow
    // twice.
    if (landed.emplace(event, 0).second) boss.Animator->On(event, [&landed, event] { ++landed[event]; });
  }
  RunFor(40);
  for (const auto& [event, count] : landed) EXPECT_GE(count, 3) << event;
  EXPECT_LT(Body().CurHp, kUndying - 100);

  Rearm();
  Hero().CurWeapon->curDamag = 5000;
  ASSERT_TRUE(RunUntil([] { return !InBattle(); }, 30));
  EXPECT_FALSE(AnyLeft());
  const std::vector<BossBox*> boxes = Scenes::FindAll<BossBox>();
  ASSERT_EQ(boxes.size(), 1U);
  // The part is not granted by the kill alone: the hero has to go to the box that the boss leaves.
  PutHero(boxes.front()->Position());
  EXPECT_TRUE(RunUntil([&] { return Game().TrainParts[GetParam()]; }, 5));
}

TEST_F(Bosses, ALostBossFightSaysSoAndThatBossIsTheButtonToTryAgain) {
  OpenFor(0);
  Disarm();
  Challenge();
  ASSERT_TRUE(FallsAndRefuses(20));
  const LossNotice& notice = *Menu().LossNotice;
  ASSERT_TRUE(notice.IsActive());
  EXPECT_EQ(notice.title->text, "BOSS FIGHT LOST");
  // The notice is checked again once he is back on his feet, for the line that says what to do
  // next.
  ASSERT_TRUE(RunUntil([] { return !Body().IsDead; }, 8));
  Step(5);
  EXPECT_THAT(notice.next->text, testing::HasSubstr("BOSS"));
  EXPECT_TRUE(RunUntil([] { return IsReachable(Menu().StartBossButton->Owner()); }, 3));

  // A wave lost after it is a wave lost.
  ASSERT_TRUE(RunUntil([&notice] { return !notice.IsActive(); }, 6));
  StartWave();
  ASSERT_TRUE(FallsAndRefuses(90));
  EXPECT_EQ(notice.title->text, "WAVE LOST");
  EXPECT_THAT(notice.next->text, testing::Not(testing::HasSubstr("BOSS")));
}

TEST_F(Bosses, AJumpCanBeSeenComingAndOutrun) {
  OpenFor(0);
  Disarm();
  const BossBase& boss = Challenge();
  const Object& warning = *boss.Owner().Find("warning");
  ASSERT_TRUE(RunUntil([&] { return warning.IsActive(); }, 20));
  const float health = Body().CurHp;
  // The hero stands still for a moment first, as a player would who has to notice the warning, and
  // only then runs straight away from the boss.
  RunFor(0.4F);
  const Vec3 away = Normalized(Flat(Hero().Position() - boss.Position()));
  PushStick(away);
  ASSERT_TRUE(RunUntil([&] { return !warning.IsActive(); }, 2));
  // Exact equality: nothing at all may have hurt him by the time the warning goes out.
  EXPECT_EQ(Body().CurHp, health);
}

TEST_F(Bosses, NoneStallsAgainstAHeroWhoComesAndGoes) {
  for (int index = 0; index < kBossCount; ++index) {
    RestartEngine();
    OpenFor(index);
    Disarm();
    Challenge();
    // The wait sits in the loop's increment, so it follows each hop: thirty hops, each held for
    // 0.1 to 2 seconds at a random spot within 20 units of the centre.
    for (int hop = 0; hop < 30; ++hop, RunFor(Chance().Range(0.1F, 2.0F))) {
      PutHero(Flat(Chance().InsideUnitSphere()) * 20.0F);
    }
    RunFor(8);
    const float health = Body().CurHp;
    EXPECT_TRUE(RunUntil([&] { return Body().CurHp < health; }, 8)) << index;
  }
}

TEST_F(Bosses, FireBallsLandBurnAndGo) {
  OpenFor(1);
  Disarm();
  BossBase& boss = Challenge();
  ASSERT_TRUE(RunUntil([] { return Scenes::FindAll<EnemyBulletFireUp>().size() == 10; }, 20));
  // With the boss switched off, any health lost from here on comes from the fire alone.
  boss.SetActive(false);
  const EnemyBulletFireUp& ball = *Scenes::FindAll<EnemyBulletFireUp>().front();
  ASSERT_TRUE(RunUntil([&] { return ball.puddle->IsActive(); }, 4));
  const float health = Body().CurHp;
  PutHero(ball.Position());
  // `ball` refers to one of these objects, so it must not be used after this wait, which ends when
  // they are gone.
  EXPECT_TRUE(RunUntil([] { return Scenes::FindAll<EnemyBulletFireUp>().empty(); }, 6));
  // At least four burns of 4 each, 16 health in all.
  EXPECT_LE(Body().CurHp, health - 4.0F * 4);
}

TEST_F(Bosses, TheSplittersOffspringGoOnStrikingPastTheEndOfTheirSeries) {
  OpenFor(kSplitter);
  Disarm();
  Challenge();
  const auto is_smallest = [](const BossManyParts* part) { return part->nextBossCount == 0; };
  ASSERT_TRUE(RunUntil(
      [&] {
        const std::vector<BossManyParts*> parts = Scenes::FindAll<BossManyParts>();
        // Each poll strikes down the parts that can still split, and their offspring turn up in a
        // later poll. The list is taken before the blows, so the condition holds only in a poll
        // that found none but the smallest.
        for (BossManyParts* part : parts) {
          if (!is_smallest(part)) part->SetDamag(kUndying, nullptr, nullptr);
        }
        return std::ranges::all_of(parts, is_smallest);
      },
      15));
  // Long enough for the offspring to use up their series, so the blow awaited below has to come
  // after its end.
  RunFor(20);
  const float health = Body().CurHp;
  EXPECT_TRUE(RunUntil([&] { return Body().CurHp < health; }, 5));
}

TEST_F(Bosses, ALostFightWithTheSplitterCountsItsTenAnew) {
  OpenFor(kSplitter);
  Disarm();
  Challenge();
  for (int kill = 0; kill < 3; ++kill) {
    Step(2);
    AnyLeft()->SetDamag(kUndying, nullptr, nullptr);
  }
  Step(2);
  // He is felled directly instead of waiting for a blow, so that exactly three kills precede the
  // loss.
  Body().CurHp = 1;
  Body().SetDamag(1);
  Menu().loseUI->NoThanksBtn();
  ASSERT_TRUE(RunUntil([] { return !InBattle() && !AnyLeft(); }, 10));

  Challenge();
  int kills = 0;
  // The two steps before each check give new offspring time to appear, otherwise AnyLeft could
  // come back null between two generations. The count must reach ten again, not the seven that
  // would remain after three kills.
  for (Step(2); InBattle() && AnyLeft(); Step(2), ++kills) AnyLeft()->SetDamag(kUndying, nullptr, nullptr);
  EXPECT_EQ(kills, 10);
  EXPECT_FALSE(InBattle());
  EXPECT_FALSE(AnyLeft());
}

}  // namespace
