#include <fmt/chrono.h>

#include <atomic>
#include <fstream>

#include "engine/platform/files.h"
#include "engine/scene/clock.h"
#include "engine/ui/button.h"
#include "engine/ui/text.h"
#include "engine/ui/ui_rect.h"
#include "screens/rewards/gift_panel.h"
#include "screens/rewards/timed_rewards.h"
#include "screens/rewards/weapon_chest_ui.h"
#include "services/clock/game_event.h"
#include "services/services.h"
#include "services/shop/game_purchase.h"
#include "support/game/game_fixture.h"
#include "support/loopback_server.h"

namespace game {

namespace {

using support::LoopbackServer;
using Client = LoopbackServer::Client;

constexpr int kHour = 3600;
constexpr int kDay = 24 * kHour;

/// A reply as a daytime server gives it, with the Modified Julian Day before the date.
std::string Daytime(std::time_t time) {
  constexpr std::time_t kJulianDayOfTheEpoch = 40'587;
  return fmt::format("\n{} {:%y-%m-%d %H:%M:%S} 00 0 0 512.3 UTC(TEST) * \n", time / kDay + kJulianDayOfTheEpoch,
                     fmt::gmtime(time));
}

class NetworkClock : public support::GameFixture {
 protected:
  NetworkClock() { PointServicesAt(server.Address()); }

  static DalyReward& Daily() { return *Menu().DalyReward; }

  void OpenChestShop() {
    Menu().WeaponChestUI->Show();
    RunFor(0.5F);
  }

  void SitOutPopUp() {
    ASSERT_TRUE(Menu().GiftPanel->IsActive());
    RunFor(2.6F);
  }

  /// Takes the free diamonds on the chest stand, which starts their cooldown.
  void ClaimDaily() {
    OpenChestShop();
    ASSERT_TRUE(Click(*Daily().button));
    SitOutPopUp();
  }

  std::atomic<std::time_t> now = 1'800'000'000;
  std::atomic<bool> answering = true;  // A server that is silent is as good as out of reach.
  std::atomic<int> asked = 0;
  LoopbackServer server{[this](const Client& client) {
    ++asked;
    if (answering) client.Send(Daytime(now));
  }};
};

TEST_F(NetworkClock, TheDailyCooldownSurvivesARestartAndEndsOnTime) {
  BootBare();
  OpenChestShop();
  ASSERT_TRUE(Click(*Daily().button));
  SitOutPopUp();
  EXPECT_EQ(Game().Diamond.Value(), 30);

  now += Daily().EventTimeSeconds() - 10;
  Restart();
  OpenChestShop();
  EXPECT_EQ(Daily().timer->text, "0:00:10");
  ASSERT_TRUE(Click(*Daily().button) && CloseAdvert());
  EXPECT_EQ(Game().Diamond.Value(), 30);
  ASSERT_TRUE(Click(*Daily().button) && WatchAdvert());
  SitOutPopUp();
  EXPECT_EQ(Game().Diamond.Value(), 60);

  RunFor(8);
  EXPECT_FALSE(Daily().free->IsActive());
  RunFor(2);
  EXPECT_TRUE(Daily().free->IsActive());
  EXPECT_EQ(engine::Clock::Scale(), 1);
}

// A start moved back to a reading that was behind would end the cooldown at the next right one.
TEST_F(NetworkClock, AServerBehindForOnceNeitherEndsNorLengthensARunningCooldown) {
  constexpr int kYear = 365 * kDay;
  for (const int behind : {kDay, 5 * kYear}) {
    SCOPED_TRACE(behind);
    RestartEngine();
    BootBare();
    ClaimDaily();
    now += kHour;

    now -= behind;
    Restart();
    OpenChestShop();
    EXPECT_EQ(Daily().timer->text, "24:00:00");
    now += behind;
    Restart();
    OpenChestShop();
    EXPECT_EQ(Daily().timer->text, "23:00:00");
    EXPECT_FALSE(Daily().free->IsActive());
    Game().GameEventDataDaly = {};
    Game().Diamond.Set(0);
    SLS::Save();
  }
}

TEST_F(NetworkClock, TheShopsRewardPaysForAWatchedAdvertAndCoolsDownEitherWay) {
  BootBare();
  GamePurchase& shop = *Menu().GamePurchase;
  const DalyRewardPurchase& reward = *shop.dalyRewardPurchase;
  for (const bool watched : {false, true}) {
    shop.Open();
    RunFor(0.5F);
    EXPECT_EQ(reward.timer->text, "free");
    ASSERT_TRUE(Click(*reward.button) && (watched ? WatchAdvert() : CloseAdvert()));
    RunFor(3);
    EXPECT_EQ(Game().PurchaseDiamond.Value(), watched ? 30 : 0);
    EXPECT_FALSE(reward.button->IsInteractable());
    ASSERT_TRUE(ClickButton(shop, "close"));
    EXPECT_EQ(engine::Clock::Scale(), 1);
    now += reward.EventTimeSeconds();
  }
}

// The cooldowns stand at the end of the save, where any damage before them reaches.
TEST_F(NetworkClock, ASaveReadInPartFreesNoTimedReward) {
  BootBare();
  ClaimDaily();
  now += kHour;
  RestartEngine();
  const std::filesystem::path save = DataDir() / "prefs" / "Data";
  const std::string text = engine::ReadFile(save).value_or("");
  std::filesystem::remove(DataDir() / "prefs" / "Data.bak");
  std::ofstream(save, std::ios::trunc) << text.substr(0, text.find(R"("GameEventDataDaly")") + 30);
  BootBare();
  ASSERT_TRUE(Logged("Going on from what the damaged save holds"));
  for (int start = 0; start < 2; ++start) {
    OpenChestShop();
    EXPECT_FALSE(Daily().free->IsActive());
    EXPECT_EQ(Daily().timer->text, start == 0 ? "24:00:00" : "23:00:00");
    Menu().WeaponChestUI->Hide();
    Menu().GamePurchase->Open();
    RunFor(0.5F);
    EXPECT_NE(Menu().GamePurchase->dalyRewardPurchase->timer->text, "free");
    EXPECT_TRUE(ClickButton(*Menu().GamePurchase, "close"));
    now += kHour;
    Restart();
  }
  EXPECT_EQ(Game().Diamond.Value(), 30);
}

TEST_F(NetworkClock, AnEventRunsItsHoursAndBeginsAgain) {
  BootBare();
  auto& event = Make([](engine::Object& object) { object.Add<GameEvent>().EventTime = 24; }).Require<GameEvent>();
  event.Init();
  EXPECT_EQ(event.GetTimeString(false), "24:00:00");
  now += 24 * kHour - 61;
  event.Init();
  EXPECT_EQ(event.GetTimeString(false), "1:01");
  now += kHour;
  event.Init();
  EXPECT_EQ(event.GameEventStatus, GameEventStatus::Finished);
  event.FinishEvent();
  EXPECT_EQ(event.TimeLeft(), 24 * kHour);
}

// Only a timed reward on the screen reads the clock, and the probe goes along with advert reports, so a network that
// never answers cannot hold up the start of a game whose cooldowns have not begun.
TEST_F(NetworkClock, AFreshSaveStartsWithoutAskingTheNetwork) {
  std::atomic<int> asked = 0;
  const LoopbackServer silent([&asked](const Client& client) {
    ++asked;
    client.WaitForHangUp();
  });
  PointServicesAt(silent.Address(), "http://" + silent.Address());
  Boot();
  RunFor(5);
  EXPECT_EQ(asked, 0);
}

// The daily reward is shown at the start, and a cooldown that runs can only be told from the clock.
TEST_F(NetworkClock, ARunningCooldownAsksTheClockOnceAtTheStart) {
  BootBare();
  ClaimDaily();
  now += kHour;
  std::atomic<int> asked = 0;
  const LoopbackServer counting([this, &asked](const Client& client) {
    ++asked;
    client.Send(Daytime(now));
  });
  PointServicesAt(counting.Address());
  Restart();
  RunFor(5);
  EXPECT_EQ(asked, 1);
  EXPECT_EQ(Daily().GameEventStatus, GameEventStatus::TimerStarted);
  EXPECT_THAT(Daily().TimeLeft(), testing::AllOf(testing::Le(Daily().EventTimeSeconds() - kHour),
                                                 testing::Ge(Daily().EventTimeSeconds() - kHour - 6)));
}

// Each reading may hold the frame for a whole query, and a reward that cannot record when its cooldown began would
// be free again at once: so a claim reads once, and grants only when it has a time.
TEST_F(NetworkClock, AClaimReadsTheClockOnceAndGrantsNothingWithoutIt) {
  answering = false;
  BootBare();
  GamePurchase& shop = *Menu().GamePurchase;
  const DalyRewardPurchase& gems = *shop.dalyRewardPurchase;
  const auto claim_daily = [&] {
    OpenChestShop();
    asked = 0;
    EXPECT_TRUE(Click(*Daily().button));
    RunFor(3);
    Menu().WeaponChestUI->Hide();
  };
  const auto claim_gems = [&] {
    shop.Open();
    RunFor(0.5F);
    asked = 0;
    EXPECT_TRUE(Click(*gems.button));
    if (WatchAdvert()) RunFor(3);
    EXPECT_FALSE(gems.button->IsInteractable());
    EXPECT_TRUE(ClickButton(shop, "close"));
  };
  for (int tries = 0; tries < 3; ++tries) {
    claim_daily();
    EXPECT_EQ(Daily().timer->text, "No Internet Connection");
    claim_gems();
    EXPECT_EQ(gems.timer->text, "No Internet Connection");
  }
  EXPECT_EQ(Game().Diamond.Value(), 0);
  EXPECT_EQ(Game().PurchaseDiamond.Value(), 0);
  EXPECT_FALSE(Game().GameEventDataDaly.Started || Game().GameEventDataPurchase.Started);

  answering = true;
  for (const std::function<void()>& claim : {std::function<void()>(claim_daily), std::function<void()>(claim_gems)}) {
    claim();
    EXPECT_EQ(asked, 1);
  }
  EXPECT_EQ(Game().Diamond.Value(), 30);
  EXPECT_EQ(Game().PurchaseDiamond.Value(), 30);
  EXPECT_TRUE(Game().GameEventDataDaly.Started && Game().GameEventDataPurchase.Started);
  EXPECT_EQ(engine::Clock::Scale(), 1);
}

// A reward that looked free offline would promise what a tap then refuses, and before the clock has answered once
// nothing says it will. Only the clock's last answer is looked at while the clock is known to answer, so a reward that
// is shown often asks nothing.
TEST_F(NetworkClock, OfflineATimedRewardLooksOutOfReachUntilTheClockAnswersAgain) {
  const auto shop = [] { return Menu().GamePurchase; };
  const auto gems = [shop]() -> const DalyRewardPurchase& { return *shop()->dalyRewardPurchase; };
  struct Reward {
    const char* name;
    std::function<void()> open, close;
    std::function<bool()> looks_free, says_offline_in_grey;
    std::function<const engine::Button&()> button;
  };
  const Reward rewards[] = {
      {"the daily diamonds on the chest stand", [this] { OpenChestShop(); }, [] { Menu().WeaponChestUI->Hide(); },
       [] { return Daily().free->IsActive(); },
       [] { return Daily().offline->IsActive() && !Daily().ad->IsActive() && !Daily().timer->Owner().IsActive(); },
       []() -> const engine::Button& { return *Daily().button; }},
      {"the shop's free gems",
       [shop, this] {
         shop()->Open();
         RunFor(0.5F);
       },
       [shop, this] { EXPECT_TRUE(ClickButton(*shop(), "close")); }, [gems] { return gems().timer->text == "free"; },
       [gems] { return gems().offline->IsActive() && !gems().price->IsActive(); },
       [gems]() -> const engine::Button& { return *gems().button; }},
  };
  for (const Reward& reward : rewards) {
    SCOPED_TRACE(reward.name);
    answering = false;
    RestartEngine();
    BootBare();
    for (int opening = 0; opening < 3; ++opening) {
      reward.open();
      EXPECT_FALSE(reward.looks_free());
      EXPECT_TRUE(reward.says_offline_in_grey());
      EXPECT_FALSE(reward.button().IsInteractable());
      EXPECT_TRUE(Click(reward.button()));
      RunFor(0.5F);
      reward.close();
    }
    answering = true;
    reward.open();
    EXPECT_TRUE(reward.looks_free());
    EXPECT_TRUE(reward.button().IsInteractable());
    reward.close();
    asked = 0;
    for (int opening = 0; opening < 3; ++opening) {
      reward.open();
      EXPECT_TRUE(reward.looks_free());
      reward.close();
    }
    EXPECT_EQ(asked, 0);
    EXPECT_EQ(Game().Diamond.Value() + Game().PurchaseDiamond.Value(), 0);
  }
}

TEST_F(NetworkClock, ABadServerMeansNoConnectionAndNoHang) {
  const auto saying = [](const std::string& reply) { return [reply](const Client& client) { client.Send(reply); }; };
  const std::pair<const char*, std::function<void(const Client&)>> servers[] = {
      {"refusing", nullptr},
      {"silent", [](const Client& client) { client.WaitForHangUp(); }},
      {"dripping",
       [](const Client& client) {
         while (client.Send("1")) std::this_thread::sleep_for(std::chrono::milliseconds(100));
       }},
      {"endless",
       [](const Client& client) {
         while (client.Send(std::string(4096, 'x'))) {
         }
       }},
      {"short", saying("\n61420 27-01")},
      {"garbage", saying("\x1b[2J\r\n<color=red>\a all your clocks are wrong")},
      {"no such day", saying("\n61420 27-02-30 08:00:00 00")},
      {"no such hour", saying("\n61420 27-02-10 24:00:00 00")},
      // Of 2026-12-29, with day and year swapped; and the same day as it should be, in other forms.
      {"fields that disagree", saying("\n61403 29-12-26 19:05:05 00 0 0 50.0 UTC(NIST) * \n")},
      {"no line feed", saying(" 61403 26-12-29 19:05:05 00 0 0 50.0 UTC(NIST) * \n")},
      {"no day number", saying("\nday-1 26-12-29 19:05:05 00 0 0 50.0 UTC(NIST) * \n")},
      {"run on", saying("\n61403 26-12-29 19:05:050 0 0 50.0 UTC(NIST) * \n")},
  };
  BootBare();
  Game().GameEventDataDaly.Started = true;
  for (const auto& [kind, serve] : servers) {
    SCOPED_TRACE(kind);
    const LoopbackServer bad(serve);
    Services::Current().settings.time_server = serve ? bad.Address() : "127.0.0.1:1";
    Menu().WeaponChestUI->Show();
    EXPECT_TRUE(Daily().offline->IsActive());
    EXPECT_FALSE(Daily().button->IsInteractable());
  }
  EXPECT_TRUE(Logged(R"(\x1b[2J\x0d\x0a)"));
  EXPECT_FALSE(Logged("\x1b"));
  EXPECT_FALSE(Logged(std::string(257, 'x')));
}

}  // namespace

}  // namespace game
