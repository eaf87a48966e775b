#include "base/buildings/player_hospital.h"
#include "screens/battle/lose_ui.h"
#include "support/game/arena.h"

namespace {

using namespace support::arena;

/// The hero has fallen in a wave, before the first gate is open.
class Defeat : public Arena {
 protected:
  void SetUp() override {
    Open();
    Disarm();
    Body().Dead.Add([this] { heard += "dead "; });
    Body().WakeUp.Add([this] { heard += "woken "; });
    Body().RewardWakeUp.Add([this] { heard += "revived "; });
    StartWave();
    ASSERT_TRUE(RunUntil([] { return Menu().loseUI->IsActive(); }, 60));
    ASSERT_EQ(Clock::Scale(), 0);
  }

  static Vec3 Bedside() { return Level().PlayerHospitals.front()->Stand->Position(); }

  std::string heard;
};

TEST_F(Defeat, DecliningLosesTheWaveAndTheHospitalOffersItAgain) {
  RunFor(2.5F);
  ASSERT_TRUE(Click(*Menu().loseUI->noThanksBtn));
  EXPECT_EQ(heard, "dead ");
  ASSERT_TRUE(RunUntil([] { return !Body().IsDead; }, 5));
  Step(3);
  EXPECT_EQ(heard, "dead woken ");
  EXPECT_GE(Body().CurHp, Body().Hp);
  EXPECT_THAT(Flat(Body().Position()), IsNear(Flat(Bedside()), 0.3F));
  EXPECT_THAT(Scenes::FindAll<FarmMonster>(), testing::IsEmpty());
  EXPECT_EQ(Game().Level.Value(), 1);

  Rearm();
  StartWave();
  EXPECT_TRUE(RunUntil([] { return Game().Level.Value() == 2; }, 60));
}

TEST_F(Defeat, AnAdvertRevivesHimAndTheWaveGoesOn) {
  RunFor(0.5F);
  ASSERT_TRUE(ClickButton(*Menu().loseUI, "revive"));
  ASSERT_TRUE(WatchAdvert());
  EXPECT_EQ(heard, "revived ");
  EXPECT_EQ(Body().CurHp, Body().Hp);
  EXPECT_EQ(Clock::Scale(), 1);
  EXPECT_TRUE(InBattle());
  Rearm();
  EXPECT_TRUE(RunUntil([] { return Game().Level.Value() == 2; }, 60));
}

}  // namespace
