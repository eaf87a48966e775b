/*
 * Checks that a player's progress survives being written, cut short, garbled or lost. Most tests
 * put texts into the files Data and Data.bak, boot the game on them, and look at what it holds,
 * what it logged and what lies in the folder afterwards. The expected order of choice is a whole
 * save, a whole backup, the readable part of whichever holds more, and last a new game. Damaged
 * texts must stay in the folder under another name. Other tests count writes, which are grouped by
 * the second, and check when they reach the disk.
 */
#include <fstream>
#include <regex>
#include <span>

#include "content/game.h"
#include "core/level/game_scene.h"
#include "core/save/landmarks.h"
#include "core/save/save_load_system.h"
#include "engine/platform/files.h"
#include "engine/platform/preferences.h"
#include "screens/travel/train_progress_ui.h"
#include "screens/tutorial/tutor_step.h"
#include "support/game/game_fixture.h"
#include "support/game/save_text.h"
#include "support/game/tour.h"

namespace game {

namespace {

using support::Without;
using testing::EndsWith;
using testing::HasSubstr;
using testing::StartsWith;

// Gives each test access to the save at two stages: the text held by the preferences, and the
// files on disk, which can lag behind it until a flush.
class Save : public support::GameFixture {
 protected:
  std::filesystem::path File(const char* name = "Data") const { return DataDir() / "prefs" / name; }
  static std::string Stored() { return engine::Preferences::Current().Get("Data").value_or(""); }

  // Starts the game on the given texts. The order matters: the engine is restarted first, the
  // folder is emptied and filled, and only then does the game boot and read it. Each stream is a
  // temporary that closes at the end of its statement, so the text is on disk by then. An empty
  // `backup` means no backup file at all, while an empty `text` still makes an empty save file.
  void BootFrom(const std::string& text, const std::string& backup = "") {
    RestartEngine();
    std::filesystem::remove_all(DataDir() / "prefs");
    std::filesystem::create_directories(DataDir() / "prefs");
    std::ofstream(File()) << text;
    if (!backup.empty()) std::ofstream(File("Data.bak")) << backup;
    BootBare();
  }

  // Looks for a byte-for-byte copy under any name but the two live ones, so a test does not depend
  // on how the copy is called.
  bool IsKept(const std::string& text) const {
    return std::ranges::any_of(std::filesystem::directory_iterator(DataDir() / "prefs"), [&](const auto& entry) {
      return entry.path() != File() && entry.path() != File("Data.bak") && engine::ReadFile(entry.path()) == text;
    });
  }
};

/// A whole save, as the game writes it, with these coins.
std::string WholeWith(int coins) {
  SaveLoadData save;
  save.Game.Coins.Edit() = coins;
  return engine::ToJson(save);
}

/// The members of the object that opens at `start`, separated by blanks.
std::string MembersAt(const std::string& text, std::size_t start) {
  std::string names;
  // Walks the text with a nesting depth and takes names at depth 1 only. A closing quote of a name
  // is followed by a colon and is passed over: {"A":{"x":1},"B":2} gives "A B". This relies on the
  // object having no member that is directly a string, whose quotes would be taken for names.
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
  // A value that differs from the text beforehand shows that reading really overwrites what was
  // there.
  read.Game.Coins.Edit() = 7;
  engine::FromJson(text, read, engine::JsonMode::kExact);
  EXPECT_EQ(engine::ToJson(read), text);
}

TEST_F(Save, ChangesWithinASecondAreWrittenTogetherAndQuittingLosesNone) {
  BootBare();
  // Lets the writes caused by the start pass before the counter is read.
  RunFor(2);
  const int writes = SaveLoadSystem::Instance->SaveCounter();
  // The first change is stored at once. The 2 and the 3 fall within the same second, so they wait
  // and go out as one write holding the last value: two writes in all for four calls.
  for (const int coins : {1, 1, 2, 3}) Game().Coins.Set(coins);
  EXPECT_THAT(Stored(), HasSubstr(R"("Coins":{"value":1})"));
  RunFor(1.1F);
  EXPECT_THAT(Stored(), HasSubstr(R"("Coins":{"value":3})"));
  EXPECT_EQ(SaveLoadSystem::Instance->SaveCounter(), writes + 2);

  Game().Coins.Set(4);
  Step();
  Game().Coins.Set(5);
  // The 5 is still waiting for its second to pass, so the flush has to collect it before the file
  // is written.
  engine::Preferences::Current().Flush();
  EXPECT_THAT(*engine::ReadFile(File()), HasSubstr(R"("Coins":{"value":5})"));
  Game().Coins.Set(6);
  Restart();
  EXPECT_EQ(Game().Coins.Value(), 6);
}

TEST_F(Save, WritesThatAreAskedForAtOnceDoNotQuickenTheRest) {
  BootBare();
  RunFor(2);
  // Twenty direct saves must not count towards the timing of the changes that follow.
  for (int i = 0; i < 20; ++i) SLS::Save();
  const int writes = SaveLoadSystem::Instance->SaveCounter();
  constexpr int kSeconds = 5;
  for (float spent = 0; spent < kSeconds; spent += kFrameSeconds) {
    Game().Coins.Add(1);
    Step();
  }
  // With a change in each frame for 5 seconds, one write a second gives 4 or 5, depending on where
  // in its second the count began.
  EXPECT_THAT(SaveLoadSystem::Instance->SaveCounter() - writes,
              testing::AllOf(testing::Ge(kSeconds - 1), testing::Le(kSeconds)));
}

TEST_F(Save, TheFileFollowsEveryMinuteOfPlayAndEveryLossOfFocus) {
  BootBare();
  Game().Wood.Set(5);
  // Just over a minute, so that the timed flush has happened without a quit or a loss of focus.
  RunFor(61);
  EXPECT_THAT(engine::ReadFile(File()).value_or(""), HasSubstr(R"("Wood":{"value":5})"));
  // This flag is assigned directly, with no Set call to announce a change. Losing focus must
  // therefore make a new text from the data and not just flush the stored one.
  Game().Cows[0] = true;
  engine::Engine::Current().LoseFocus();
  EXPECT_THAT(*engine::ReadFile(File()), HasSubstr(R"("Cows":[true,)"));
}

TEST_F(Save, ADamagedTextIsKeptAndTheGameStartsAfresh) {
  const std::string whole = engine::ToJson(SaveLoadData());
  // These fail in different ways: cut in half, not JSON, JSON of the wrong shape, numbers too
  // large for their type, and 100,000 open brackets, which would exhaust the stack of a reader
  // that recurses without a limit. The second text is given its length of 12 because it contains a
  // zero byte, where a plain literal would end.
  for (const std::string& damaged :
       {whole.substr(0, whole.size() / 2), std::string("not a save\0\xff", 12), std::string("[1,2]"),
        std::string(R"({"Game":{"Fances":7}})"), std::string(R"({"Game":{"Coins":{"value":99999999999999999999}}})"),
        std::string(R"({"Game":{"PlayerBonus":{"HpPercent":1e999}}})"), std::string(100'000, '[')}) {
    SCOPED_TRACE(damaged.substr(0, 60));
    BootFrom(damaged);
    EXPECT_EQ(Game().Coins.Value(), 0);
    // The copy must still be there after another start, when the game has written a save of its
    // own.
    Restart();
    EXPECT_TRUE(IsKept(damaged));
  }
}

TEST_F(Save, TheBackupStandsInForADamagedText) {
  BootFrom("{broken", WholeWith(42));
  EXPECT_EQ(Game().Coins.Value(), 42);
  EXPECT_THAT(engine::ReadFile(File()).value_or(""), HasSubstr("42")) << "a crash now must not begin a new game";

  BootFrom("{broken", "{broken too");
  Restart();
  EXPECT_TRUE(IsKept("{broken") && IsKept("{broken too"));
}

TEST_F(Save, AnEmptyTextIsDamagedAndDoesNotDisplaceTheBackup) {
  const std::string backup = WholeWith(42);
  BootFrom("", backup);
  EXPECT_EQ(Game().Coins.Value(), 42);
  Game().Coins.Add(1);
  Restart();
  EXPECT_EQ(Game().Coins.Value(), 43);
  // The backup still holds 42 although the game has since saved 43: the empty text was not moved
  // over it.
  EXPECT_THAT(engine::ReadFile(File("Data.bak")).value_or(""), HasSubstr("42"));
}

TEST_F(Save, ABackupWithoutASaveIsGoneOnFrom) {
  BootFrom(WholeWith(42));
  RestartEngine();
  // Turns the only save into the backup, leaving no Data file, as opposed to an empty or damaged
  // one.
  std::filesystem::rename(File(), File("Data.bak"));
  BootBare();
  EXPECT_EQ(Game().Coins.Value(), 42);
  EXPECT_TRUE(Logged("going on from the backup"));
  EXPECT_THAT(engine::ReadFile(File()).value_or(""), HasSubstr("42"));
}

// A text that reads as JSON but lacks what the writer writes would otherwise start a new game in silence, and the
// first flush would then make it the backup.
TEST_F(Save, ATextThatIsNotAWholeSaveIsDamagedAndTheBackupGoesOn) {
  const std::string whole = WholeWith(7);
  const std::size_t settings = whole.find(R"("Settings")");
  // Besides plain gaps, two cases are easy to miss. One text has a full "Game" followed by a
  // second, empty one, which must not pass as whole. The last loses only the first record of
  // "Fances", so that all names are present but one list is too short.
  for (const std::string& partial :
       {std::string("{}"), std::string(R"({"a":"b"})"), Without(whole, "Game"),
        R"({"Game":{},)" + whole.substr(settings), whole.substr(0, settings) + R"("Game":{},)" + whole.substr(settings),
        R"({"Game":{"Level":{"value":3}},)" + whole.substr(settings), Without(whole, "GameEventData"),
        Without(whole, "Grade"), std::regex_replace(whole, std::regex(R"(("Fances":\[)\{[^}]*\},)"), "$1")}) {
    SCOPED_TRACE(partial.substr(0, 80));
    BootFrom(partial, WholeWith(42));
    EXPECT_EQ(Game().Coins.Value(), 42);
    EXPECT_TRUE(Logged("The save cannot be read"));
    EXPECT_TRUE(Logged("Going on from the backup"));
    Game().Coins.Add(1);
    // Two restarts, so that the save written after the repair has been read and replaced in its
    // turn.
    Restart();
    Restart();
    EXPECT_EQ(Game().Coins.Value(), 43);
    EXPECT_TRUE(IsKept(partial));
    // The open-ended 4 matches both 42 and 43, since either is a good backup by now. What must not
    // be found here is the partial text or a new game with 0 coins.
    EXPECT_THAT(engine::ReadFile(File("Data.bak")).value_or(""), HasSubstr(R"("Coins":{"value":4)"));
  }
}

TEST_F(Save, WhereNeitherIsWholeTheGameGoesOnFromTheOneThatHoldsMore) {
  struct Case {
    std::string save, backup;
    int coins;
    const char* said;
  };
  const std::string missing_one = Without(WholeWith(7), "Session");
  // The third case shows that the save has no precedence of its own: its 5 coins lose to a backup
  // that lacks a single member. In the last case neither text holds anything, and only then is a
  // new game right.
  for (const Case& c : std::vector<Case>{
           {missing_one, "{}", 7, "Going on from what the damaged save holds"},
           {missing_one, "", 7, "Going on from what the damaged save holds"},
           {R"({"Game":{"Coins":{"value":5}}})", Without(WholeWith(9), "World"), 9,
            "Going on from what the damaged backup holds"},
           {"{}", "{broken", 0, "Starting a new game"},
       }) {
    SCOPED_TRACE(c.save.substr(0, 60));
    BootFrom(c.save, c.backup);
    EXPECT_EQ(Game().Coins.Value(), c.coins);
    EXPECT_TRUE(Logged(c.said));
    Restart();
    EXPECT_EQ(Game().Coins.Value(), c.coins);
    SaveLoadData read;
    // Exact reading throws on a text that is not whole, so this shows that the repaired game was
    // written back complete.
    EXPECT_NO_THROW(engine::FromJson(engine::ReadFile(File()).value_or(""), read, engine::JsonMode::kExact));
    EXPECT_TRUE(IsKept(c.save));
    if (!c.backup.empty()) {
      EXPECT_TRUE(IsKept(c.backup));
    }
  }
}

// Without a whole backup, one bad member or one missing byte would cost the whole game.
TEST_F(Save, WithoutAWholeBackupADamagedSaveIsReadAsFarAsItGoes) {
  // Sets values at the beginning, in the middle and at the very end of the text, so the ones that
  // survive show how far the reading came.
  const auto late = [](int coins) {
    SaveLoadData save;
    save.Game.Level.Edit() = 31;
    save.Game.Coins.Edit() = coins;
    save.Game.weaponCharacteristics[1].Name = "Rifle";
    save.TutorialData.PassedPages.Edit() = 7;
    return engine::ToJson(save);
  };
  const std::string whole = late(5000);
  // The first argument is a regular expression, so the braces of the JSON have to be escaped in
  // it, though not in the replacement.
  const auto replaced = [&whole](const std::string& from, const std::string& to) {
    return std::regex_replace(whole, std::regex(from), to);
  };
  const auto cut = [](const std::string& text, double share) {
    return text.substr(0, static_cast<std::size_t>(static_cast<double>(text.size()) * share));
  };
  // The text before the number is 17 characters long, so adding 19 ends the save at "50" out of
  // "5000". Those digits look like a valid number, yet 50 coins would be wrong, and the default 0
  // is expected.
  const std::string within_coins = whole.substr(0, whole.find(R"("Coins":{"value":5000)") + 19);
  struct Case {
    std::string damage, save, backup;
    int level, coins, pages;
    const char* name;
    const char* said;
  };
  const char* from_save = "Going on from what the damaged save holds";
  // A member that cannot be read falls back to its default and costs nothing else: 2147483648 is
  // one more than an int holds and gives 0 coins, not the largest int, while level, pages and name
  // stay. In the cut texts whatever lies behind the break is lost, so the weapon's name and the
  // pages are empty there. Invalid bytes in a name become one replacement character each.
  for (const Case& c : std::vector<Case>{
           {"a flag of the wrong kind",
            replaced(R"("SoundEnabled":\{"value":true\})", R"("SoundEnabled":{"value":"yes"})"), "", 31, 5000, 7,
            "Rifle", from_save},
           {"a number out of range", replaced(R"("Coins":\{"value":5000\})", R"("Coins":{"value":2147483648})"), "", 31,
            0, 7, "Rifle", from_save},
           {"a number beyond a double", replaced(R"("Coins":\{"value":5000\})", R"("Coins":{"value":1e400})"), "", 31,
            0, 7, "Rifle", from_save},
           {"a number below a double", replaced(R"("Coins":\{"value":5000\})", R"("Coins":{"value":-1e400})"), "", 31,
            0, 7, "Rifle", from_save},
           {"a number of 400 digits",
            replaced(R"("Coins":\{"value":5000\})", R"("Coins":{"value":)" + std::string(400, '9') + "}"), "", 31, 0, 7,
            "Rifle", from_save},
           {"the last byte cut off", whole.substr(0, whole.size() - 1), "", 31, 5000, 7, "Rifle", from_save},
           {"cut within a number", within_coins, "", 31, 0, 0, "", from_save},
           {"junk after its end", whole + "xx", "", 31, 5000, 7, "Rifle", from_save},
           {"invalid UTF-8 in a name", replaced("Rifle", "Ri\xff\xfele"), "", 31, 5000, 7, "Ri\uFFFD\uFFFDle",
            from_save},
           {"both cut, the save longer", cut(whole, 0.6), cut(late(6000), 0.3), 31, 5000, 0, "", from_save},
           {"both cut, the backup longer", cut(whole, 0.3), cut(late(6000), 0.6), 31, 6000, 0, "",
            "Going on from what the damaged backup holds"},
           {"beside a backup without the game", whole.substr(0, whole.size() - 1), Without(late(6000), "Game"), 31,
            5000, 7, "Rifle", from_save},
       }) {
    SCOPED_TRACE(c.damage);
    BootFrom(c.save, c.backup);
    // The second round starts from what the first one wrote, so it shows that the rescued values
    // were saved and not only held in memory. The messages belong to the first start alone.
    for (int start = 0; start < 2; ++start) {
      EXPECT_EQ(Game().Level.Value(), c.level);
      EXPECT_EQ(Game().Coins.Value(), c.coins);
      EXPECT_EQ(SLS::Data().TutorialData.PassedPages.Value(), c.pages);
      EXPECT_EQ(Game().weaponCharacteristics[1].Name, c.name);
      EXPECT_TRUE(SLS::Data().Settings.SoundEnabled.Value());
      if (start == 0) {
        EXPECT_TRUE(Logged(c.said));
        EXPECT_FALSE(Logged("Starting a new game"));
      }
      Restart();
    }
    EXPECT_TRUE(IsKept(c.save));
    EXPECT_TRUE(c.backup.empty() || IsKept(c.backup));
  }
}

// A break can fall within a number's digits, so a number counts only once something shows where it ends.
TEST_F(Save, ANumberAtABreakIsKeptOnceACommaOrABlankEndsIt) {
  SaveLoadData save;
  save.TutorialData.Passed.Edit() = {3, 5};
  const std::string whole = engine::ToJson(save);
  // Ends right after the 3, as in "[3". With a comma, blank or line break behind it the 3 is kept;
  // with nothing behind it, it could be the start of 31 and is dropped. In "[3,5" the 3 counts and
  // the 5 does not.
  const std::string before = whole.substr(0, whole.find("[3,5]") + 2);
  for (const auto& [text, passed] : std::vector<std::pair<std::string, std::vector<int>>>{
           {before + ",", {3}}, {before + " ", {3}}, {before + "\n", {3}}, {before + ",5", {3}}, {before, {}}}) {
    SCOPED_TRACE(text.substr(before.size() - 2));
    BootFrom(text);
    EXPECT_EQ(SLS::Data().TutorialData.Passed.Value(), passed);
  }
}

// A tutorial step past the one that opens the train, or that builds a gate, can no longer be done, so a save read in
// part without what it did could not be played to its end.
TEST_F(Save, ASaveReadInPartKeepsWhatItsTutorialStepAndItsTrainStandOn) {
  SaveLoadData whole;
  // A reference into `whole`, so that the edits below end up in the text and `done` can serve as
  // the expected state later.
  GameData& done = whole.Game;
  done.Level.Edit() = 31;
  done.TutorStep.Edit() = static_cast<int>(TutorStep::FinishTutor);
  // What a player who has finished the tutorial must have built. If a step can no longer be done,
  // its record has to be restored from the step number.
  for (BuildigInform* record : {&done.FireFance[0], &done.FireFance[1], &done.FireFance[2], &done.FireFance[3],
                                &done.Transformators[0], &done.Transformators[1], &done.Doors[0],
                                &done.Buildings[kWeaponShopRecord], &done.Buildings[kFirstCornFarmRecord]}) {
    record->IsBuild = true;
  }
  done.OpenTrain.Edit() = true;
  done.UpduteSawMillWorkerLevel.Edit() = 1;
  done.StartButtonConditions[kFirstLevelAfterTutorial] = true;
  std::fill_n(done.TrainParts.begin(), 3, true);
  std::fill_n(done.PartsInTrain.begin(), 3, true);
  const std::string text = engine::ToJson(whole);
  const auto passed = [](const GameData& game) {
    return std::vector<bool>{game.FireFance[0].IsBuild,
                             game.FireFance[1].IsBuild,
                             game.FireFance[2].IsBuild,
                             game.FireFance[3].IsBuild,
                             game.Transformators[0].IsBuild,
                             game.Transformators[1].IsBuild,
                             game.Doors[0].IsBuild,
                             game.Buildings[kWeaponShopRecord].IsBuild,
                             game.Buildings[kFirstCornFarmRecord].IsBuild,
                             game.OpenTrain.Value(),
                             game.UpduteSawMillWorkerLevel.Value() > 0,
                             game.StartButtonConditions[kFirstLevelAfterTutorial],
                             game.Level.Value() == 31};
  };
  // Checks the rule that a part installed in the train must also count as found.
  const auto installed_are_found = [](const GameData& game) {
    for (std::size_t part = 0; part < game.PartsInTrain.size(); ++part) {
      if (game.PartsInTrain[part] && !game.TrainParts[part]) return false;
    }
    return true;
  };
  // Each text loses something different. In the cut one the tutorial step stands early and
  // survives, while the building records come later and are gone, so they have to follow from the
  // step. In the last one the found parts have to follow from the installed ones.
  for (const auto& [damage, save] : std::vector<std::pair<const char*, std::string>>{
           {"the opened train unreadable", support::WithValue(text, "OpenTrain", R"({"value":"x"})")},
           {"cut at a kilobyte", text.substr(0, 1024)},
           {"the found parts unreadable", support::WithValue(text, "TrainParts", "null")},
       }) {
    SCOPED_TRACE(damage);
    BootFrom(save);
    // The second start reads the file written after the first, so the restored state must have
    // been saved too.
    for (int start = 0; start < 2; ++start) {
      EXPECT_EQ(passed(Game()), passed(done));
      EXPECT_TRUE(installed_are_found(Game()));
      EXPECT_TRUE(Menu().TrainProgressUI->IsActive());
      Restart();
    }
  }

  // A step that only gathers for a building has not built it.
  done.TutorStep.Edit() = static_cast<int>(TutorStep::BuildingTransformator);
  done.Transformators[0].IsBuild = false;
  const std::string early = engine::ToJson(whole);
  // At this earlier step the fence is restored but the transformer is not. The train must be shut
  // as well, even though `whole` still has OpenTrain set.
  BootFrom(early.substr(0, 1024));
  EXPECT_TRUE(Game().FireFance[1].IsBuild);
  EXPECT_FALSE(Game().Transformators[0].IsBuild);
  EXPECT_FALSE(Game().OpenTrain.Value());
}

// A save that is damaged again at every start would otherwise fill the folder with copies of itself.
TEST_F(Save, ADamagedTextIsKeptOnceHoweverOftenItIsSetAside) {
  const auto kept = [this] {
    return std::ranges::count_if(std::filesystem::directory_iterator(DataDir() / "prefs"), [](const auto& entry) {
      return entry.path().filename().string().starts_with("Data.damaged-");
    });
  };
  BootFrom("{broken");
  // Only the file Data is overwritten between these starts, so copies from earlier rounds stay in
  // the folder. Six damaged starts with two different texts must leave two copies, also when the
  // texts alternate.
  for (const char* text : {"{broken", "{broken", "{broken too", "{broken", "{broken too"}) {
    RestartEngine();
    std::ofstream(File()) << text;
    BootBare();
    EXPECT_TRUE(IsKept(text));
  }
  EXPECT_EQ(kept(), 2);
}

// The start asks for a write from many places; each costs the whole tree, which a long list makes dear.
TEST_F(Save, AFrameMakesOneTextAtMostAndAListIsCutToWhatPlayCanMake) {
  SaveLoadData save;
  // Both lists are far longer than play can make them, so they show the cut and also make each
  // needless text expensive.
  save.TutorialData.Passed.Edit().assign(TutorialData::kMostPassed * 10, 1);
  save.Game.weaponCharacteristics[0].CardCost.assign(10'000, 2);
  PrepareSave(save);
  content::StartGame();
  // The save system does not exist until the start has made it, so the counters are read as 0
  // before that.
  const auto texts = [] { return SaveLoadSystem::Instance ? SaveLoadSystem::Instance->TextCounter() : 0; };
  int most = 0;
  int asked = 0;
  for (int frame = 0; frame < 300; ++frame) {
    const int start = texts();
    const int writes = SaveLoadSystem::Instance ? SaveLoadSystem::Instance->SaveCounter() : 0;
    Step();
    // SaveCounter counts the writes asked for and TextCounter the texts made. Many of the first in
    // one frame must share one of the second.
    most = std::max(most, texts() - start);
    asked = std::max(asked, SaveLoadSystem::Instance->SaveCounter() - writes);
  }
  ASSERT_NE(GameScene::Current(), nullptr);
  EXPECT_GT(asked, 1) << "the start no longer asks for many writes at once, so this shows nothing";
  EXPECT_EQ(most, 1);
  EXPECT_EQ(SLS::Data().TutorialData.Passed.Value().size(), TutorialData::kMostPassed);
  EXPECT_EQ(Game().weaponCharacteristics[0].CardCost.size(), WeaponCharacteristic::kMaxGrade + 1);

  for (int i = 1; i <= 20; ++i) Game().Coins.Set(i);
  // Sharing a text must not lose the newest value: a save asked for after twenty changes has to
  // store the 20.
  SLS::Save();
  Step(2);
  EXPECT_THAT(Stored(), HasSubstr(R"("Coins":{"value":20})"));
  Game().Coins.Set(21);
  // No frame passes after the 21 is set, so losing focus cannot leave the work to the next frame.
  engine::Engine::Current().LoseFocus();
  EXPECT_THAT(*engine::ReadFile(File()), HasSubstr(R"("Coins":{"value":21})"));
}

TEST_F(Save, WhatIsMissingTakesItsDefaultAndWhatIsOutOfRangeIsBroughtIn) {
  // Mixes values below their range, values above it and members left out. LevelTwoWorlds and
  // TrapUpdute have no check of their own; the game only has to run with them.
  BootFrom(R"({"Game":{"Level":{"value":-3},"World":{"value":9},"CurWeapon":{"value":77},"TutorStep":{"value":-1},
      "LevelTwoWorlds":{"value":2147483647},"UpduteHpLevel":{"value":-5},"Coins":{"value":2147483647},
      "DefanceDoor":[2,99],"TrapUpdute":[-1,4000],"weaponCharacteristics":[{"Grade":-2},{"Grade":900}]}})");
  RunFor(1);
  EXPECT_EQ(Game().Level.Value(), 1);
  EXPECT_EQ(Game().World.Value(), World::Second);
  EXPECT_EQ(Game().CurWeapon.Value(), 5);
  EXPECT_EQ(Game().TutorStep.Value(), 0);
  EXPECT_EQ(Game().UpduteHpLevel.Value(), 0);
  // The 2 is within range, the 99 comes down to 4, and the third entry, which the text does not
  // give, has the default 4.
  EXPECT_THAT(std::span(Game().DefanceDoor).first(3), testing::ElementsAre(2, 4, 4));
  EXPECT_EQ(Game().weaponCharacteristics[1].Grade, 50);
  // The coins start at the largest int, where a plain addition would overflow.
  Game().Coins.Add(1);
  EXPECT_GT(Game().Coins.Value(), 0);
}

TEST_F(Save, TheGameRunsWithEveryValueAtAnExtreme) {
  const std::regex number(R"(\d+)");
  // Turns on all flags first, so that the tour meets everything built and opened as well as every
  // number at its limit.
  const std::string built = std::regex_replace(engine::ToJson(SaveLoadData()), std::regex("false"), "true");
  for (const char* extreme : {"-2147483648", "2147483647"}) {
    RestartEngine();
    support::TourWithSave(*this, std::regex_replace(built, number, extreme));
    // Without this check the tour could pass on a new game, with the extreme values rejected as
    // damage.
    EXPECT_FALSE(Logged("cannot be read"));
  }
}

}  // namespace

}  // namespace game
