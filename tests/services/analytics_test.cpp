/*
 * Checks what each analytics call sends to its sinks, by comparing the logged JSON in order, and
 * that the event file on disk stays within a bound however much is written.
 */
#include "services/analytics/analytics_file.h"
#include "services/analytics/analytics_helper.h"
#include "services/services.h"
#include "support/game/game_fixture.h"

namespace game {

namespace {

using Analytics = support::GameFixture;
using testing::ElementsAre;
using testing::HasSubstr;

TEST_F(Analytics, EachMomentReachesItsSinksWithItsOwnParameters) {
  PrepareSave([](GameData& game) {
    // The two saved counters add up to the level_number expected below, 30 + 2 = 32, while the 203
    // passed to FailLevel shows up as value_to_sum and level_id.
    game.Level.Edit() = 30;
    game.LevelTwoWorlds.Edit() = 2;
  });
  BootBare();
  AnalyticsHelper::FailLevel(12, 0.35F, 203, "normal");
  AnalyticsHelper::Tutor(9);
  // A step without a name still sends its event, with an empty step_name.
  AnalyticsHelper::Tutor(40);
  // The quote inside the id must come out escaped, or the line would not be valid JSON.
  AnalyticsHelper::Payment("other\"id", "EUR", 1.5F, "kind");
  EXPECT_THAT(
      AnalyticsWith(""),
      ElementsAre(R"({"sink":"app_events","name":"ActivateApp","params":{}})",
                  R"({"sink":"app_events","name":"LevelCompleted","params":{"value_to_sum":203}})",
                  R"({"sink":"events","name":"level_finish","params":{"level_number":32,"result":"lose"}})",
                  HasSubstr(R"({"level_id":"203","level_name":"level_203","session_id":"0","level_result":"fail"})"),
                  HasSubstr(R"({"step_name":"010_FarmGearsTower"})"), HasSubstr(R"({"step_name":""})"),
                  HasSubstr(R"({"revenue":1.5,"currency":"USD","transaction_id":"other\"id"})"),
                  HasSubstr(R"({"inapp_id":"other\"id","currency":"EUR","price":1.5,"inapp_type":"kind"})")));
  EXPECT_TRUE(Logged("progress 35"));
  EXPECT_FALSE(Logged(Services::Current().settings.advert_key));
}

TEST_F(Analytics, TheFileStaysSmall) {
  const std::filesystem::path path = DataDir() / "events.jsonl";
  AnalyticsFile file(path);
  // Writes about 5 MB; the bound allows two full files and a little overshoot.
  for (int i = 0; i < 500; ++i) file.LogEvent(std::string(10'000, 'x'), {});
  EXPECT_LT(file_size(path) + file_size(DataDir() / "events.jsonl.old"), 2 * AnalyticsFile::kMaxBytes + 30'000);
}

}  // namespace

}  // namespace game
