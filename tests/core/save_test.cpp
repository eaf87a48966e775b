#include <fstream>
#include <regex>
#include <span>

#include "core/save/save_load_system.h"
#include "engine/platform/files.h"
#include "engine/platform/preferences.h"
#include "support/game/game_fixture.h"
#include "support/game/tour.h"

namespace game {

namespace {

using testing::EndsWith;
using testing::HasSubstr;
using testing::StartsWith;

class Save : public support::GameFixture {
 protected:
  std::filesystem::path File(const char* name = "Data") const { return DataDir() / "prefs" / name; }
  static std::string Stored() { return engine::Preferences::Current().Get("Data").value_or(""); }

  void BootFrom(const std::string& text, const std::string& backup = "") {
    RestartEngine();
    std::filesystem::remove_all(DataDir() / "prefs");
    std::filesystem::create_directories(DataDir() / "prefs");
    std::ofstream(File()) << text;
    if (!backup.empty()) std::ofstream(File("Data.bak")) << backup;
    BootBare();
  }

  bool IsKept(const std::string& text) const {
    return std::ranges::any_of(std::filesystem::directory_iterator(DataDir() / "prefs"), [&](const auto& entry) {
      return entry.path() != File() && entry.path() != File("Data.bak") && engine::ReadFile(entry.path()) == text;
    });
  }
};

/// The members of the object that opens at `start`, separated by blanks.
std::string MembersAt(const std::string& text, std::size_t start) {
  std::string names;
  for (std::size_t i = start + 1, depth = 1; depth > 0; ++i) {
    if (text[i] == '{' || text[i] == '[') ++depth;
    if (text[i] == '}' || text[i] == ']') --depth;
    if (depth == 1 && text[i] == '"' && text[i + 1] != ':')
      names += (names.empty() ? "" : " ") + text.substr(i + 1, text.find('"', i + 1) - i - 1);
  }
  return names;
}

TEST_F(Save, AFreshDocumentHasItsMembersInOrderAndReadsBackUnchanged) {
  const std::string text = engine::ToJson(SaveLoadData());
  EXPECT_EQ(
      MembersAt(text, text.find('{', 1)),
      "Level LevelTwoWorlds LevelBase LevelCount Coins Diamond PurchaseDiamond Wood Board Food Dinamit Gear Energy "
      "SpawnMonsters TutorStep Session SpawnerCount SpawnerDestroy GetFood NoAds OpenTrain SaveDog MeleeCount "
      "ShooterCount UpduteHpLevel UpduteMoveSpeedLevel UpduteDamagLevel UpduteShootSpeedLevel UpduteSawMillLevel "
      "UpduteSawMillWorkerLevel UpduteSawMillWorkerLevelTwo UpduteSawMillWorker CurWeapon InventoryTutorStep "
      "UpduteDoor UpduteDoorRepair UpduteDogDamage UpduteDogHp PlayerBonus FriendBonus DogBonus Transformators "
      "Hotels Fances TrainTrack TrainTrackUnderground Doors FireFance Kitchen Traps Buildings StartButtonConditions "
      "Cows TrainParts PartsInTrain SaveRepaidMan DefanceDoor TrapUpdute ExtraResours SawMile World "
      "weaponCharacteristics GameEventDataDaly GameEventDataPurchase GameEventData");
  EXPECT_THAT(text,
              StartsWith(R"({"Game":{"Level":{"value":1},"LevelTwoWorlds":{"value":0},"LevelBase":{"value":1},)"));
  EXPECT_THAT(text, HasSubstr(R"("StartButtonConditions":[false,false,false,false,true,)"));
  EXPECT_THAT(text, HasSubstr(R"("Kitchen":{"HasMoney":0,"HasBoard":0,"HasLog":0,"IsBuild":false,"IsDestroy":false,)"
                              R"("Health":0,"Workers":0,"HasLighter":0,"HasGear":0})"));
  EXPECT_THAT(text, EndsWith(R"("Settings":{"SoundEnabled":{"value":true},"MusicEnabled":{"value":true},)"
                             R"("VibrationEnabled":{"value":true}},)"
                             R"("TutorialData":{"Passed":{"value":[]},"PassedPages":{"value":0}}})"));

  SaveLoadData read;
  read.Game.Coins.Edit() = 7;
  engine::FromJson(text, read, engine::JsonMode::kComplete);
  EXPECT_EQ(engine::ToJson(read), text);
}

TEST_F(Save, ChangesWithinASecondAreWrittenTogetherAndQuittingLosesNone) {
  BootBare();
  RunFor(2);
  const int writes = SaveLoadSystem::Instance->SaveCounter();
  for (const int coins : {1, 1, 2, 3}) Game().Coins.Set(coins);
  EXPECT_THAT(Stored(), HasSubstr(R"("Coins":{"value":1})"));
  RunFor(1.1F);
  EXPECT_THAT(Stored(), HasSubstr(R"("Coins":{"value":3})"));
  EXPECT_EQ(SaveLoadSystem::Instance->SaveCounter(), writes + 2);

  Game().Coins.Set(4);
  Restart();
  EXPECT_EQ(Game().Coins.Value(), 4);
}

TEST_F(Save, WritesThatAreAskedForAtOnceDoNotQuickenTheRest) {
  BootBare();
  RunFor(2);
  for (int i = 0; i < 20; ++i) SLS::Save();
  const int writes = SaveLoadSystem::Instance->SaveCounter();
  constexpr int kSeconds = 5;
  for (float spent = 0; spent < kSeconds; spent += kFrameSeconds) {
    Game().Coins.Add(1);
    Step();
  }
  EXPECT_THAT(SaveLoadSystem::Instance->SaveCounter() - writes,
              testing::AllOf(testing::Ge(kSeconds - 1), testing::Le(kSeconds)));
}

TEST_F(Save, TheFileFollowsEveryMinuteOfPlayAndEveryLossOfFocus) {
  BootBare();
  Game().Wood.Set(5);
  RunFor(61);
  EXPECT_THAT(engine::ReadFile(File()).value_or(""), HasSubstr(R"("Wood":{"value":5})"));
  Game().Cows[0] = true;
  engine::Engine::Current().LoseFocus();
  EXPECT_THAT(*engine::ReadFile(File()), HasSubstr(R"("Cows":[true,)"));
}

TEST_F(Save, ADamagedTextIsKeptAndTheGameStartsAfresh) {
  const std::string whole = engine::ToJson(SaveLoadData());
  for (const std::string& damaged :
       {whole.substr(0, whole.size() / 2), std::string("not a save\0\xff", 12), std::string("[1,2]"),
        std::string(R"({"Game":{"Coins":{"value":9},"Level":{"value":"one"}}})"),
        std::string(R"({"Game":{"Fances":7}})"), std::string(R"({"Game":{"Coins":{"value":99999999999999999999}}})"),
        std::string(R"({"Game":{"PlayerBonus":{"HpPercent":1e999}}})"), std::string(100'000, '[')}) {
    SCOPED_TRACE(damaged.substr(0, 60));
    BootFrom(damaged);
    EXPECT_EQ(Game().Coins.Value(), 0);
    Restart();
    EXPECT_TRUE(IsKept(damaged));
  }
}

TEST_F(Save, TheBackupStandsInForADamagedText) {
  BootFrom("{broken", R"({"Game":{"Coins":{"value":42}}})");
  EXPECT_EQ(Game().Coins.Value(), 42);
  EXPECT_THAT(engine::ReadFile(File()).value_or(""), HasSubstr("42")) << "a crash now must not begin a new game";

  BootFrom("{broken", "{broken too");
  Restart();
  EXPECT_TRUE(IsKept("{broken") && IsKept("{broken too"));
}

TEST_F(Save, AnEmptyTextIsDamagedAndDoesNotDisplaceTheBackup) {
  const std::string backup = R"({"Game":{"Coins":{"value":42}}})";
  BootFrom("", backup);
  EXPECT_EQ(Game().Coins.Value(), 42);
  Game().Coins.Add(1);
  Restart();
  EXPECT_EQ(Game().Coins.Value(), 43);
  EXPECT_THAT(engine::ReadFile(File("Data.bak")).value_or(""), HasSubstr("42"));
}

TEST_F(Save, ABackupWithoutASaveIsGoneOnFrom) {
  BootFrom(R"({"Game":{"Coins":{"value":42}}})");
  RestartEngine();
  std::filesystem::rename(File(), File("Data.bak"));
  BootBare();
  EXPECT_EQ(Game().Coins.Value(), 42);
  EXPECT_TRUE(Logged("going on from the backup"));
  EXPECT_THAT(engine::ReadFile(File()).value_or(""), HasSubstr("42"));
}

TEST_F(Save, WhatIsMissingTakesItsDefaultAndWhatIsOutOfRangeIsBroughtIn) {
  BootFrom(R"({"Game":{"Level":{"value":-3},"World":{"value":9},"CurWeapon":{"value":77},"TutorStep":{"value":-1},
      "LevelTwoWorlds":{"value":2147483647},"UpduteHpLevel":{"value":-5},"Coins":{"value":2147483647},
      "DefanceDoor":[2,99],"TrapUpdute":[-1,4000],"weaponCharacteristics":[{"Grade":-2},{"Grade":900}]}})");
  RunFor(1);
  EXPECT_EQ(Game().Level.Value(), 1);
  EXPECT_EQ(Game().World.Value(), World::Second);
  EXPECT_EQ(Game().CurWeapon.Value(), 5);
  EXPECT_EQ(Game().TutorStep.Value(), 0);
  EXPECT_EQ(Game().UpduteHpLevel.Value(), 0);
  EXPECT_THAT(std::span(Game().DefanceDoor).first(3), testing::ElementsAre(2, 4, 4));
  EXPECT_EQ(Game().weaponCharacteristics[1].Grade, 50);
  Game().Coins.Add(1);
  EXPECT_GT(Game().Coins.Value(), 0);
}

TEST_F(Save, TheGameRunsWithEveryValueAtAnExtreme) {
  const std::regex number(R"(\d+)");
  const std::string built = std::regex_replace(engine::ToJson(SaveLoadData()), std::regex("false"), "true");
  for (const char* extreme : {"-2147483648", "2147483647"}) {
    RestartEngine();
    support::TourWithSave(*this, std::regex_replace(built, number, extreme));
    EXPECT_FALSE(Logged("cannot be read"));
  }
}

}  // namespace

}  // namespace game
