/*
 * Exercises what the engine keeps on disk: JSON text, asset files, preferences and the log. Crop
 * and Field describe their members once, and that description serves writing as well as reading.
 * The preference tests go through Store, which sets a text and flushes it, then look at the files
 * or restart the engine to see what lasted. Failures are brought about for real, with damaged
 * files and a limit on file size.
 */
#include <sys/resource.h>

#include <csignal>

#include "engine/platform/assets.h"
#include "engine/platform/files.h"
#include "engine/platform/log.h"
#include "engine/platform/preferences.h"
#include "support/fixture.h"

namespace engine {
namespace {

using testing::ElementsAre;
using testing::HasSubstr;
using testing::ThrowsMessage;

enum class Ripeness { kGreen, kRipe };

struct Crop {
  std::string name = "corn";
  Ripeness ripeness = Ripeness::kRipe;
  float weight = 0.1F;

  // The order of these calls is the order of the members in the text.
  void Describe(JsonFields& field) {
    field("name", name);
    field("ripeness", ripeness);
    field("weight", weight);
  }
};

struct Field {
  std::array<int, 2> size{3, 4};
  std::vector<Crop> crops;

  void Describe(JsonFields& field) {
    field("size", size);
    field("crops", crops);
  }
};

using StorageTest = support::Fixture;

TEST_F(StorageTest, JsonIsCompactOrderedAndReadsBack) {
  const std::string text = ToJson(Field{.crops = {{.name = "a\"b"}}});
  // The enum is written as its number, so kRipe becomes 1.
  EXPECT_EQ(text, R"({"size":[3,4],"crops":[{"name":"a\"b","ripeness":1,"weight":0.1}]})");
  Field read;
  FromJson(text, read, JsonMode::kComplete);
  EXPECT_EQ(ToJson(read), text);

  Field sparse;
  // Lenient reading ignores the unknown member and leaves what is absent as it was: the second
  // size stays 4 and there are no crops.
  FromJson(R"({"size":[9],"other":1})", sparse, JsonMode::kLenient);
  EXPECT_EQ(ToJson(sparse), R"({"size":[9,4],"crops":[]})");
}

TEST_F(StorageTest, EveryFloatReadsBackAsItWasWritten) {
  for (const float weight : {std::numeric_limits<float>::max(), -std::numeric_limits<float>::max(),
                             std::numeric_limits<float>::min(), std::numeric_limits<float>::denorm_min(), 0.1F}) {
    SCOPED_TRACE(weight);
    Crop read;
    const std::string text = ToJson(Crop{.weight = weight});
    ASSERT_NO_THROW(FromJson(text, read, JsonMode::kComplete)) << text;
    EXPECT_EQ(read.weight, weight);
  }
  Crop read;
  // This is just above the largest float and would round to infinity, so it is refused.
  EXPECT_THROW(FromJson(R"({"name":"","ripeness":0,"weight":3.40282357e38})", read, JsonMode::kComplete), JsonError);
}

TEST_F(StorageTest, ABadAssetNamesTheFileTheKeyAndWhatWasExpected) {
  // 3000000000 does not fit an int, and 1e999 does not fit a double. The cut-off text has 8 bytes,
  // so the fault is at byte 9. The last case nests so deeply that a reader recursing once per
  // bracket could run out of stack.
  const std::vector<std::pair<std::string, std::string>> cases{
      {R"({"size":[1,2],"crops":[{"name":1}]})", "expected a text at crops[0].name"},
      {R"({"size":[1,2]})", "expected a member \"crops\" at the top"},
      {R"({"size":[1]})", "expected 2 elements at size"},
      {R"({"size":[1,3000000000]})", "expected a whole number at size[1]"},
      {R"({"size":[1,1e999]})", "expected numbers within range"},
      {R"({"size":)", "expected valid JSON at byte 9"},
      {std::string(100000, '[') + std::string(100000, ']'), "expected an object at the top"},
  };
  for (const auto& [text, message] : cases) {
    WriteFileDurably(DataDir() / "field.json", text);
    Field field;
    EXPECT_THAT([&] { ReadJsonFile(DataDir() / "field.json", field, JsonMode::kComplete); },
                ThrowsMessage<FatalError>(HasSubstr("field.json: " + message)));
  }
  EXPECT_THAT([] { LoadAsset<Field>("absent"); }, ThrowsMessage<FatalError>(HasSubstr("absent.json")));
}

void Store(const std::string& text) {
  Preferences::Current().Set("Key", text);
  Preferences::Current().Flush();
}

TEST_F(StorageTest, OnlyAFlushStoresAndItKeepsTheVersionBefore) {
  // The second "two" changes nothing and so must not push "one" out of the backup.
  for (const char* text : {"one", "two", "two"}) Store(text);
  Preferences::Current().Set("Key", "three");
  // The restart makes the next read come from disk, where the unflushed "three" never arrived.
  RestartEngine();
  EXPECT_EQ(Preferences::Current().Get("Key"), "two");
  EXPECT_EQ(Preferences::Current().GetBackup("Key"), "one");
  EXPECT_EQ(Preferences::Current().Get("Other"), std::nullopt);
}

TEST_F(StorageTest, ADamagedTextIsKeptAndNeverBecomesTheBackup) {
  Store("good");
  Store("damaged");
  const auto first = Preferences::Current().SetAside("Key");
  Store("damaged again");
  // A second text set aside gets a file of its own; both are still readable at the end.
  const auto second = Preferences::Current().SetAside("Key");
  Store("new");
  EXPECT_EQ(Preferences::Current().GetBackup("Key"), "good");
  EXPECT_EQ(ReadFile(first), "damaged");
  EXPECT_EQ(ReadFile(second), "damaged again");
}

TEST_F(StorageTest, AFailedWriteIsReportedOnceLosesNothingAndIsTriedAgain) {
  Store("old");
  // A limit on the size of files cuts a write short as a full disk does, and binds root too.
  rlimit usual{};
  getrlimit(RLIMIT_FSIZE, &usual);
  const rlimit tight{4, usual.rlim_max};
  // By default this signal ends the process. It is ignored before the limit is set, so that the
  // write fails with an error instead.
  const auto handler = std::signal(SIGXFSZ, SIG_IGN);
  setrlimit(RLIMIT_FSIZE, &tight);
  Store("a longer text");
  // A second attempt under the same limit: it fails again, but adds no second error to the list.
  const bool flushed = Preferences::Current().Flush();
  setrlimit(RLIMIT_FSIZE, &usual);
  std::signal(SIGXFSZ, handler);

  EXPECT_FALSE(flushed);
  EXPECT_THAT(TakeErrors(), ElementsAre(HasSubstr("Cannot save")));
  // The stored text is untouched, and no temporary file is left beside it.
  EXPECT_EQ(ReadFile(DataDir() / "prefs/Key"), "old");
  EXPECT_FALSE(std::filesystem::exists(DataDir() / "prefs/Key.tmp"));
  // Nothing was set anew, so the failed text must have stayed pending to be written now.
  EXPECT_TRUE(Preferences::Current().Flush());
  EXPECT_EQ(ReadFile(DataDir() / "prefs/Key"), "a longer text");
}

TEST_F(StorageTest, ASecondGameOnTheFolderIsRefused) {
  // The first instance has to exist before the second one tries for the same folder.
  Preferences::Current();
  EXPECT_THAT([] { Preferences second; }, ThrowsMessage<FatalError>(HasSubstr("already running")));
}

TEST_F(StorageTest, MarkupLeavesTheLogAwayFromATerminal) {
  // The text itself may hold a colon: in "Time: 5:white:b" only the last two parts are style.
  Log::Rich("arrow:gold:b; Time: 5:white:b;");
  Log::Info("a <color=green>{}</color> day", "fine");
  EXPECT_THAT(LogLines(), ElementsAre("-> Time: 5", "a fine day"));
}

}  // namespace
}  // namespace engine
