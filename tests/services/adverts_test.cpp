/*
 * Checks when rewarded and interstitial adverts may open, what they answer, and that the game
 * stands still behind them. Tests ask for adverts through AdsHelper and look at or close the one
 * on screen through Adverts(). An interstitial asked for at a bad moment is held for a while, so
 * many tests ask once, then run time and watch whether it opens by itself. Most interstitial tests
 * first run 61 seconds and set level 10, to get past the cooldown and the level gate.
 */
#include "content/templates/actors/enemies.h"
#include "enemies/kinds/farm_monster.h"
#include "engine/platform/device.h"
#include "engine/scene/clock.h"
#include "engine/scene/scenes.h"
#include "services/adverts/ads_helper.h"
#include "services/services.h"
#include "support/game/arena.h"
#include "support/loopback_server.h"

namespace game {

namespace {

using engine::Clock;
using engine::kRight;
using engine::Ref;
using engine::Vec3;
using support::LoopbackServer;
using testing::ElementsAre;

class Advertising : public support::GameFixture {
 protected:
  static AdsHelper& Ads() { return *AdsHelper::Instance; }

  // Steps two frames first so that an advert can be loaded, then shows it. The answer is appended
  // when the advert ends, so the order of answers is the order in which adverts ended.
  void ShowRewarded() {
    Step(2);
    ASSERT_TRUE(Ads().IsRewardedReady("test"));
    Ads().ShowRewarded([this](bool earned) { answers.push_back(earned); });
  }

  // False means only that nothing is up right now: the request may still be waiting and open on a
  // later frame.
  bool ShowsInterstitial() {
    Ads().ShowInterstitial("test");
    return Adverts().Showing().has_value();
  }

  std::vector<bool> answers;
};

TEST_F(Advertising, ARewardedAdvertAnswersOnceHoweverItEnds) {
  BootBare();
  ShowRewarded();
  // An advert runs five seconds, so six earn the reward and the 4.5 of the second one do not; the
  // third never displays. That gives true, false, false, and only the first is reported as
  // watched.
  RunFor(6);
  // Asked while the first advert is still up, so this callback must not run at all.
  Ads().ShowRewarded([](bool) { ADD_FAILURE() << "no second advert was ready"; });
  EXPECT_EQ(Clock::Scale(), 0);
  ASSERT_TRUE(CloseAdvert());
  ShowRewarded();
  RunFor(4.5F);
  ASSERT_TRUE(CloseAdvert());
  Adverts().fails_to_display = true;
  ShowRewarded();
  RunFor(1);
  EXPECT_THAT(answers, ElementsAre(true, false, false));
  EXPECT_EQ(Clock::Scale(), 1);
  EXPECT_THAT(
      AnalyticsWith("video_ads_watch"),
      ElementsAre(R"({"sink":"events","name":"video_ads_watch","params":{"ad_type":"rewarded","placement":"test",)"
                  R"("result":"watched","connection":"0"}})"));
  EXPECT_FALSE(Logged(Services::Current().settings.advert_key)) << "the key is a secret";
}

TEST_F(Advertising, AFailedLoadLeavesTimeAloneAndIsRetriedLaterEachTime) {
  BootBare();
  Step(2);
  Adverts().fails_to_load = true;
  Adverts().Expire();
  // Stands for a screen that has paused the game: a load that fails must not set the scale back to
  // 1.
  Clock::SetScale(0);
  EXPECT_FALSE(Ads().CheckRewardedReadySilent());
  RunFor(1);
  EXPECT_EQ(Clock::Scale(), 0);

  Clock::SetScale(1);
  // The waits between attempts double. Counted from here, the tries at 2 and 6 seconds fail and
  // the next is due at 14, so nothing is ready at 6.5 + 7 = 13.5 seconds, and an advert is at
  // 14.5.
  RunFor(2 + 4 + 0.5F);
  Adverts().fails_to_load = false;
  RunFor(7);
  EXPECT_FALSE(Adverts().IsReady(AdFormat::Rewarded));
  RunFor(1);
  EXPECT_TRUE(Adverts().IsReady(AdFormat::Rewarded));
}

TEST_F(Advertising, InterstitialsKeepToTheirGatesAndTheirCooldown) {
  BootBare();
  RunFor(61);
  // Level 9 is refused and level 10 passes, but a battle still blocks it; each gate is tried with
  // the cooldown already over.
  Game().Level.Set(9);
  EXPECT_FALSE(ShowsInterstitial());
  Game().Level.Set(10);
  GameC::Instance->OnBattle = true;
  EXPECT_FALSE(ShowsInterstitial());
  GameC::Instance->OnBattle = false;
  ASSERT_TRUE(ShowsInterstitial());

  Clock::SetScale(1);  // As a screen does that closes under it.
  RunFor(1.9F);
  EXPECT_EQ(Clock::Scale(), 0);
  // After 1.9 seconds the close button does not yet take a click.
  EXPECT_FALSE(Click(*Adverts().close_button));
  ASSERT_TRUE(CloseAdvert());
  EXPECT_EQ(Clock::Scale(), 1);
  RunFor(59);
  EXPECT_FALSE(ShowsInterstitial());
  // Nothing asks again after the refusal at 59 seconds; the advert has to open by itself.
  EXPECT_TRUE(RunUntil([] { return Adverts().Showing().has_value(); }, 25)) << "an idle player gets one";

  // NoAds must survive the restart and stop interstitials, while rewarded adverts stay available.
  Game().NoAds.Set(true);
  Restart();
  RunFor(61);
  EXPECT_FALSE(ShowsInterstitial());
  EXPECT_TRUE(Ads().CheckRewardedReadySilent());
}

TEST_F(Advertising, AnInterstitialWaitsForFiveStillSecondsAfterAFingerLiftsOrItsBreakIsPast) {
  BootBare();
  RunFor(61);
  Game().Level.Set(10);
  const engine::Vec2 middle = engine::Screen::Size() * 0.5F;
  const auto showing = [] { return Adverts().Showing().has_value(); };

  // Due in the middle of a drag that walks him.
  Press(middle);
  EXPECT_FALSE(ShowsInterstitial());
  MovePointer(middle + engine::Vec2(0, 80));
  RunFor(1);
  EXPECT_FALSE(showing());
  Release();
  // The five seconds count from the lift of the finger and not from the request: 4.5 are too few,
  // 5.5 are enough.
  RunFor(4.5F);
  EXPECT_FALSE(showing()) << "the thumb has only just lifted";
  RunFor(1);
  ASSERT_TRUE(showing());
  ASSERT_TRUE(CloseAdvert());

  // Due while he keeps on walking with short drags: it waits, and once its moment is gone it does not come.
  RunFor(61);
  // Six drags of two seconds each keep breaking the stillness for twelve seconds, and only the
  // first asks for an advert. The six quiet seconds afterwards would be enough for a request still
  // waiting, so none showing means that it has lapsed.
  for (int drag = 0; drag < 6; ++drag) {
    Press(middle);
    if (drag == 0) {
      EXPECT_FALSE(ShowsInterstitial());
    }
    MovePointer(middle + engine::Vec2(80, 0));
    RunFor(1.5F);
    Release();
    RunFor(0.5F);
  }
  RunFor(6);
  EXPECT_FALSE(showing());
}

// A rewarded advert restarts the interstitials' cooldown, so one that waited for its break is not shown right after.
TEST_F(Advertising, ATapTakesTheBreakOfAWaitingInterstitialOnlyOutsideItsCooldown) {
  BootBare();
  RunFor(61);
  Game().Level.Set(10);
  Tap(engine::Screen::Size() * 0.5F);
  EXPECT_FALSE(ShowsInterstitial()) << "the finger has only just lifted";
  ShowRewarded();
  RunFor(1);
  ASSERT_TRUE(CloseAdvert());
  bool done = false;
  Ads().AfterBreak(Ads(), [&done] { done = true; });
  // No frame is stepped since the call, so the callback must have run inside AfterBreak.
  EXPECT_TRUE(done);
  EXPECT_FALSE(Adverts().Showing());
  EXPECT_THAT(answers, ElementsAre(false));
}

TEST_F(Advertising, AnInterstitialGivesWayToAFingerThatComesDownAsItOpensAndTheDragWalksHim) {
  BootBare();
  RunFor(61);
  Game().Level.Set(10);
  const engine::Vec2 middle = engine::Screen::Size() * 0.5F;
  // More than five still seconds, so the request opens at once and the finger comes down one frame
  // later.
  RunFor(6);
  ASSERT_TRUE(ShowsInterstitial());
  Step();
  const Vec3 start = Hero().Position();
  Press(middle);
  MovePointer(middle + engine::Vec2(0, 80));
  RunFor(1);
  EXPECT_FALSE(Adverts().Showing());
  EXPECT_GT(engine::Distance(Hero().Position(), start), 1.0F) << "the drag walks him";
  Release();

  // Once it has been up for a moment, a finger is meant for the card.
  RunFor(67);
  ASSERT_TRUE(ShowsInterstitial());
  RunFor(1);
  Tap(middle);
  RunFor(0.5F);
  EXPECT_TRUE(Adverts().Showing());
  ASSERT_TRUE(CloseAdvert());
}

TEST_F(Advertising, AnInterstitialWaitsWhileHeIsOnTheMoveOrNearAnEnemyThoughNoFingerIsDown) {
  BootBare();
  Game().Level.Set(10);
  const auto showing = [] { return Adverts().Showing().has_value(); };
  Ref<FarmMonster> enemy;
  // Each entry makes one kind of unrest and is called again before every frame, because neither
  // lasts by itself: a single shift of the hero is over at once, and the enemy would walk away
  // from its place.
  const std::vector<std::pair<std::string, std::function<void()>>> unrests{
      {"carried along", [] { Hero().Owner().SetPosition(Hero().Position() + Vec3(0, 0, 0.1F)); }},
      {"an enemy beside him",
       [&enemy] {
         const Vec3 beside = Hero().Position() + kRight * 6.0F;
         // Spawned on the first call only; later calls put the same enemy back six units to his
         // right.
         if (!enemy) enemy = &content::WaveEnemyTemplate(content::WaveEnemy::kShambler).Spawn(beside);
         enemy->Owner().SetPosition(beside);
       }},
  };
  for (const auto& [unrest, go_on] : unrests) {
    SCOPED_TRACE(unrest);
    RunFor(61);
    go_on();
    Step();
    EXPECT_FALSE(ShowsInterstitial());
    for (int frame = 0; frame < 120; ++frame) {
      go_on();
      Step();
    }
    EXPECT_FALSE(showing());
    // Ends the second unrest; in the first round there is no enemy yet. The stillness counts from
    // here, so 4.5 seconds are too few and 5.5 enough.
    if (enemy) enemy->Owner().Destroy();
    RunFor(4.5F);
    EXPECT_FALSE(showing()) << "it has only just ended";
    RunFor(1);
    ASSERT_TRUE(showing());
    ASSERT_TRUE(CloseAdvert());
  }
}

TEST_F(Advertising, TheProbeTakesOnlyA200ForAConnection) {
  BootBare();
  for (const auto& [status, connected] : {std::pair("200 OK", true), {"500 Oops", false}, {"", false}}) {
    SCOPED_TRACE(status);
    const LoopbackServer server([status = std::string(status)](const LoopbackServer::Client& client) {
      // An empty status sends no reply and leaves the connection open, so the probe has to give up
      // by itself.
      if (client.Receive().starts_with("HEAD / ") && !status.empty()) client.Send("HTTP/1.1 " + status + "\r\n\r\n");
      client.WaitForHangUp();
    });
    answers.clear();
    Ads().StartRoutine(Ads().CheckInternetConnection([this](bool answer) { answers.push_back(answer); }, 1,
                                                     "http://" + server.Address()));
    // Whatever the server does, the answer is due on the fourth step and not before.
    Step(3);
    EXPECT_THAT(answers, testing::IsEmpty());
    Step();
    EXPECT_THAT(answers, ElementsAre(connected));
  }
}

class AdvertInAWave : public support::arena::Arena {};

struct Snapshot {
  std::vector<engine::Vec3> enemies;
  float hero_health;
  int kills;
  double game_time;
};

// Enemies are kept in the order FindAll gives them, and the test compares two snapshots index by
// index, which is why it asserts equal sizes first.
Snapshot Take() {
  Snapshot shot{{}, support::GameHarness::Hero().Model->CurHp, SLS::Data().Game.SpawnMonsters.Value(), Clock::Now()};
  for (const FarmMonster* enemy : engine::Scenes::FindAll<FarmMonster>()) shot.enemies.push_back(enemy->Position());
  return shot;
}

TEST_F(AdvertInAWave, NothingOfTheGameMovesBehindAnAdvertAndItsTimeIsTheTimeSeen) {
  Open();
  StartWave();
  RunFor(4);
  const Snapshot before = Take();
  ASSERT_FALSE(before.enemies.empty());
  bool earned = false;
  ASSERT_TRUE(AdsHelper::Instance->OfferRewarded("test", Menu(), [&earned](bool answer) { earned = answer; }));
  Step(1, 2);  // The frame that puts the card up can be a long one.
  RunFor(1);
  Clock::SetScale(1);  // As a screen does that closes under it.
  RunFor(2);
  const Snapshot during = Take();
  EXPECT_EQ(during.game_time, before.game_time);
  EXPECT_EQ(during.kills, before.kills);
  EXPECT_EQ(during.hero_health, before.hero_health);
  ASSERT_EQ(during.enemies.size(), before.enemies.size());
  for (std::size_t i = 0; i < before.enemies.size(); ++i)
    EXPECT_THAT(during.enemies[i], support::IsNear(before.enemies[i], 0.001F));
  // The long two-second frame must not count as watched: 1 + 2 seconds make three, while counting
  // it would reach five and end the advert.
  EXPECT_FALSE(Adverts().HasRunOut()) << "three seconds were seen of five";
  ASSERT_TRUE(WatchAdvert());
  EXPECT_TRUE(earned);
  RunFor(0.5F);
  EXPECT_GT(Take().game_time, before.game_time);
}

TEST_F(AdvertInAWave, ATapOnFightTakesTheAdvertThatWaitsAndTheWaveStartsOnceItIsClosed) {
  Open([](engine::Object&, GameScene&) { Game().NoAds.Set(false); });
  Game().Level.Set(10);
  RunFor(61);
  const engine::Vec2 middle = engine::Screen::Size() * 0.5F;
  // This tap restarts the five still seconds, so the request below is held and is still waiting
  // when the fight button is clicked.
  Tap(middle);
  AdsHelper::Instance->ShowInterstitial("win");
  RunFor(1);
  ASSERT_FALSE(Adverts().Showing()) << "the finger has only just lifted";
  ASSERT_TRUE(Click(*Menu().StartWaveButton));
  EXPECT_TRUE(Adverts().Showing());
  EXPECT_FALSE(InBattle()) << "nothing runs behind it";
  ASSERT_TRUE(CloseAdvert());
  Step(2);
  EXPECT_TRUE(InBattle());
  EXPECT_TRUE(Level().IsStartWave);
  EXPECT_FALSE(Menu().StartWaveButton->IsActive());
}

}  // namespace

}  // namespace game
