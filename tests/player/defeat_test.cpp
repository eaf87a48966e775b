/*
 * Plays the hero's fall and what follows it on the surface and in the mine: the lose screen, the
 * refusal or the advert, the hospital bed and the notice of the loss. It also covers the health
 * bar and the red screen edges that warn of the fall. Fixtures bring the game to a known state in
 * SetUp, and each test then clicks, steers or strikes and lets the clock run. RunUntil awaits what
 * has no fixed moment, under a limit, while RunFor and Step pass a set stretch of time or frames.
 */
#include "base/buildings/player_hospital.h"
#include "base/travel/elevator.h"
#include "content/templates/actors/projectiles.h"
#include "core/forms/screen_effects.h"
#include "core/level/game_scene_underground.h"
#include "enemies/kinds/enemy_projectiles.h"
#include "engine/ui/image.h"
#include "engine/ui/text.h"
#include "engine/ui/ui_rect.h"
#include "screens/battle/lose_ui.h"
#include "screens/battle/loss_notice.h"
#include "screens/battle/wave_count.h"
#include "screens/hud/hp_bar.h"
#include "screens/travel/go_panels.h"
#include "screens/travel/mine_spavner_ui.h"
#include "screens/travel/vehicle_screens.h"
#include "support/game/arena.h"
#include "support/game/built_world.h"
#include "support/screenshot.h"

namespace {

using namespace support::arena;

/// The hero has fallen in a wave, before the first gate is open.
class Defeat : public Arena {
 protected:
  // The callbacks are added before the wave starts, so nothing that this fall sets off can be
  // missed. A failed assertion in here keeps the test body from running, so the tests may count on
  // an open lose screen and a stopped clock.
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

  // This is the first hospital of the level's list, which must not be empty. The mine's test
  // measures from the last one instead.
  static Vec3 Bedside() { return Level().PlayerHospitals.front()->Stand->Position(); }

  // Each event adds its word and a space, so one comparison with "dead woken " checks that both
  // came, once each and in that order.
  std::string heard;
};

TEST_F(Defeat, DecliningLosesTheWaveAndTheHospitalOffersItAgain) {
  RunFor(2.5F);
  ASSERT_TRUE(Click(*Menu().loseUI->noThanksBtn));
  // Dead is heard only once the offer is refused: a hero revived by an advert hears "revived "
  // alone.
  EXPECT_EQ(heard, "dead ");
  ASSERT_TRUE(RunUntil([] { return !Body().IsDead; }, 5));
  Step(3);
  EXPECT_EQ(heard, "dead woken ");
  EXPECT_GE(Body().CurHp, Body().Hp);
  EXPECT_THAT(Flat(Body().Position()), IsNear(Flat(Bedside()), 0.3F));
  EXPECT_THAT(Scenes::FindAll<FarmMonster>(), testing::IsEmpty());
  EXPECT_EQ(Game().Level.Value(), 1);

  // The level still stands at 1, so the same wave is started again. Winning it takes the level to
  // 2, which shows that the loss left the wave playable.
  Rearm();
  StartWave();
  EXPECT_TRUE(RunUntil([] { return Game().Level.Value() == 2; }, 60));
}

TEST_F(Defeat, ALostWaveCountsNoMoreKillsAndCannotBeWonAfterwards) {
  RunFor(2.5F);
  ASSERT_TRUE(Click(*Menu().loseUI->noThanksBtn));
  EXPECT_FALSE(Menu().WaveCount->IsActive()) << "no count of a wave that is over";

  // What the traps and the squad fell while he is carried to his bed is no win.
  RunFor(0.5F);
  const auto crowd = Scenes::FindAll<FarmMonster>();
  // Without enemies left standing, the blows below would not show what happens to the kills of a
  // lost wave.
  ASSERT_THAT(crowd, testing::Not(testing::IsEmpty()));
  // Each round fells a newly spawned enemy besides those still standing, so at least kWaveSize
  // deaths follow the loss, as many as a whole wave.
  for (int round = 0; round < kWaveSize; ++round) {
    for (FarmMonster* enemy : Scenes::FindAll<FarmMonster>()) {
      // Enemies felled in an earlier round can still be in the scene, and this keeps them from
      // being struck twice.
      if (!enemy->IsDestroy) enemy->SetDamag(1000000, nullptr, nullptr);
    }
    Spawn(Flat(Bedside()) + Vec3(30, 0, 0)).SetDamag(1000000, nullptr, nullptr);
  }
  Step(2);
  EXPECT_FALSE(Menu().WaveCount->IsActive());
  EXPECT_EQ(Game().SpawnMonsters.Value(), 0) << "the saved count of the wave";
  EXPECT_EQ(Game().Level.Value(), 1);
  // The level is compared both before and after he wakes, so a win granted late, on his waking,
  // would show up too.
  EXPECT_TRUE(RunUntil([this] { return heard == "dead woken "; }, 6)) << heard;
  EXPECT_EQ(Game().Level.Value(), 1);
}

TEST_F(Defeat, EveryWayOfLosingTheWaveSaysSoAndWhatFollows) {
  // Each entry refuses in its own way and returns whether the press was taken. Where a comma joins
  // two steps, the first runs for its effect and only the last gives the result.
  const std::vector<std::pair<std::string, std::function<bool()>>> refusals{
      {"no thanks", [this] { return RunFor(2.5F), Click(*Menu().loseUI->noThanksBtn); }},
      {"an advert closed early", [this] { return ClickButton(*Menu().loseUI, "revive") && CloseAdvert(); }},
      {"an advert that fails",
       [this] { return Adverts().fails_to_display = true, ClickButton(*Menu().loseUI, "revive"); }},
      {"no advert ready",
       [this] {
         // The flag goes up before the advert expires, so that a replacement asked for at that
         // moment fails as well.
         Adverts().fails_to_load = true;
         Adverts().Expire();
         return ClickButton(*Menu().loseUI, "revive");
       }},
  };
  for (const auto& [way, refuse] : refusals) {
    SCOPED_TRACE(way);
    // SetUp has already lost the wave for the first entry. The later ones start with the hero back
    // on his feet and need a new fall.
    if (!Menu().loseUI->IsActive()) {
      Rearm();
      Disarm();
      StartWave();
      ASSERT_TRUE(RunUntil([] { return Menu().loseUI->IsActive(); }, 60));
    }
    ASSERT_TRUE(refuse());
    Step(2);
    const LossNotice& notice = *Menu().LossNotice;
    ASSERT_TRUE(notice.IsActive());
    EXPECT_THAT(notice.next->text, testing::HasSubstr("first-aid"));
    ASSERT_TRUE(RunUntil([] { return !Body().IsDead; }, 8));
    Step(5);
    // The same label is read twice: it speaks of first aid while he is down, and of the fight
    // button once he is up, when that button must be within reach.
    EXPECT_THAT(notice.next->text, testing::HasSubstr("FIGHT"));
    EXPECT_TRUE(IsReachable(Menu().StartWaveButton->Owner()));
    EXPECT_TRUE(RunUntil([&notice] { return !notice.IsActive(); }, 6)) << "it goes by itself";
    // Both flags are lowered so that the next entry fails for its own reason. Otherwise
    // fails_to_display, set by the third, would still be up during the fourth.
    Adverts().fails_to_display = Adverts().fails_to_load = false;
    RunFor(1);
  }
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
  // The wave was never lost, so no second StartWave is needed before the level can rise.
  EXPECT_TRUE(RunUntil([] { return Game().Level.Value() == 2; }, 60));
}

TEST_F(Defeat, ARevivedHeroGetsAwayFromTheCrowdAtHisBed) {
  // The crowd that felled him stands at the bed, and would fell him again within a second.
  const Vec3 bed = Flat(Bedside());
  std::vector<Ref<FarmMonster>> crowd;
  // Eight enemies stand 45 degrees apart on a ring of 1.5 units. The one at i = 0 is not turned at
  // all, so it stands at kForward * 1.5, where the check below looks for it.
  for (int i = 0; i < 8; ++i) {
    const Vec3 around = Euler(0, 45.0F * static_cast<float>(i), 0) * kForward * 1.5F;
    crowd.emplace_back(&Spawn(bed + around, WaveEnemy::kShambler, {.damage = 12}));
  }
  RunFor(0.5F);
  ASSERT_TRUE(ClickButton(*Menu().loseUI, "revive") && WatchAdvert());
  ASSERT_THAT(Flat(Hero().Position()), IsNear(bed, 0.3F));
  RunFor(0.5F);
  EXPECT_EQ(Body().CurHp, Body().Hp) << "nothing hurts him while he gets his thumb down";
  EXPECT_THAT(Flat(crowd.front()->Position()), IsNear(Flat(bed + kForward * 1.5F), 0.5F)) << "they stand frozen";

  // The line from the hospital to its bed, carried on, leads away from the building, so he does
  // not run into its walls. It has length one, which pushes the stick all the way.
  const Vec3 away = Normalized(Flat(bed - Level().PlayerHospitals.front()->Position()));
  ASSERT_TRUE(PushStick(away));
  RunFor(3);
  ReleaseStick();
  // By the end of this, 5.5 seconds have passed since the revival, so his full health no longer
  // rests on the three seconds of protection.
  RunFor(2);
  EXPECT_FALSE(Menu().loseUI->IsActive());
  EXPECT_EQ(Body().CurHp, Body().Hp);
  EXPECT_GT(Distance(Flat(Hero().Position()), bed), 20);
  EXPECT_EQ(heard, "revived ");
}

TEST_F(Defeat, ARevivalFillsHisHealthAndForThreeSecondsNothingHurtsHimFromAfar) {
  RunFor(0.5F);
  ASSERT_TRUE(ClickButton(*Menu().loseUI, "revive") && WatchAdvert());
  EXPECT_EQ(Body().CurHp, Body().Hp);
  EXPECT_EQ(Body().HpPanel->fill->fill, 1);

  // A shot from well beyond the ring of those who stand frozen, as a mine's shooter fires.
  const Vec3 chest = Hero().Position() + kUp * 0.5F;
  const Vec3 away = Normalized(Flat(Bedside() - Level().PlayerHospitals.front()->Position()));
  const Vec3 muzzle = chest + away * 20.0F;
  // The Ref turns empty once the bullet's object is gone. Without that check, a shot still on its
  // way would leave his health full and pass unnoticed.
  const Ref<EnemyBullet> shot = &content::projectiles::Glob(kWhite, 1).Spawn(muzzle, LookRotation(chest - muzzle));
  shot->Shoot(1000);
  RunFor(1.5F);
  EXPECT_FALSE(shot) << "it has reached him";
  EXPECT_EQ(Body().CurHp, Body().Hp);
  EXPECT_FALSE(Menu().loseUI->IsActive());
}

TEST_F(Defeat, AnAdvertThatIsClosedEarlyIsARefusal) {
  RunFor(0.5F);
  ASSERT_TRUE(ClickButton(*Menu().loseUI, "revive") && CloseAdvert());
  EXPECT_TRUE(RunUntil([this] { return heard == "dead woken "; }, 6)) << heard;
  EXPECT_FALSE(InBattle());
}

TEST_F(Defeat, SoIsOneThatFailsToShowAndHeLiesWhereHeFell) {
  RunFor(0.5F);
  Adverts().fails_to_display = true;
  // At this speed he would slide about 12 units in the 1.5 seconds below, so staying within half a
  // unit shows that the fallen body is held in place.
  Hero().Rb->SetVelocity({8, 0, 0});
  const Vec3 fell = Flat(Hero().Position());
  ASSERT_TRUE(ClickButton(*Menu().loseUI, "revive"));
  RunFor(1.5F);
  EXPECT_THAT(Flat(Hero().Position()), IsNear(fell, 0.5F));
  EXPECT_TRUE(RunUntil([this] { return heard == "dead woken "; }, 6)) << heard;
}

using HeroHealth = Arena;

/// How much redder than green the picture is along its edges, at the least red of their middles.
float RedAtTheEdge(const Bitmap& picture) {
  // Samples lie two pixels in from each border. In a picture 100 wide the columns are 2 and 97,
  // each with two more beyond it.
  const int right = picture.Width() - 3;
  const int bottom = picture.Height() - 3;
  float least = 1;
  for (const auto& [x, y] : {std::pair(2, bottom / 2), {right, bottom / 2}, {right / 2, 2}, {right / 2, bottom}}) {
    const Color edge = picture.At(x, y);
    // Keeping the least of the four means that a single side without the red is enough to fail a
    // check.
    least = std::min(least, edge.r - edge.g);
  }
  return least;
}

TEST_F(HeroHealth, HisBarIsInSightWhileHeIsHurtOrAnEnemyCouldReachHimAndItAndTheScreenWarnNearHisFall) {
  Open();
  Disarm();
  const UiRect& bar = Body().HpPanel->Owner().Children().front()->Require<UiRect>();
  // A reference, so it follows the bar's colour as it changes, whereas healthy below is a copy
  // that keeps the first one.
  const Color& fill = Body().HpPanel->fill->color;
  const Vec3 hero = Flat(Hero().Position());
  RunFor(1);
  EXPECT_EQ(bar.opacity, 0) << "at full health with nobody about, it covers nothing";
  const Color healthy = fill;

  // A walker that far needs more than the warning's seconds, a sprinter less.
  FarmMonster& walker = SpawnDummy(hero + kRight * 30.0F);
  RunFor(1);
  EXPECT_EQ(bar.opacity, 0);
  walker.Owner().SetPosition(hero + kRight * 12.0F);
  RunFor(0.5F);
  EXPECT_EQ(bar.opacity, 1) << "an enemy near him, though he is unhurt";
  walker.Owner().Destroy();
  RunFor(1);
  EXPECT_EQ(bar.opacity, 0);
  FarmMonster& sprinter = SpawnDummy(hero + kRight * 30.0F, WaveEnemy::kSprinter);
  RunFor(0.5F);
  EXPECT_EQ(bar.opacity, 1) << "a fast one, before it has hit him";
  EXPECT_EQ(Body().CurHp, Body().Hp);
  sprinter.Owner().Destroy();
  RunFor(1);

  Body().SetDamag(1);
  RunFor(0.5F);
  EXPECT_EQ(bar.opacity, 1);
  EXPECT_FALSE(Menu().DangerUI->IsActive());
  EXPECT_EQ(fill, healthy);
  // The scene has colours of its own at the edges, so later pictures are judged by how far they
  // differ from this one.
  const float calm_edge = RedAtTheEdge(support::Picture());

  // The blows add up. With a Hp of 100, those of 1, 40 and 30 leave 59 here and 29 after the next,
  // and the screen's warning has to begin between the two.
  Body().SetDamag(static_cast<int>(Body().Hp * 0.4F));
  RunFor(0.5F);
  EXPECT_GT(fill.r, healthy.r + 0.3F) << "half way down, his bar has turned from green";
  EXPECT_FALSE(Menu().DangerUI->IsActive());

  Body().SetDamag(static_cast<int>(Body().Hp * 0.3F));
  RunFor(0.5F);
  EXPECT_TRUE(Menu().DangerUI->IsActive()) << "near his fall, the screen's edges warn too";
  EXPECT_GT(fill.r, fill.g * 1.5F) << "and his bar is red";
  const Bitmap warned = support::Picture();
  EXPECT_GT(RedAtTheEdge(warned), calm_edge + 0.25F) << "the edge is seen red";
  const Color middle = warned.At(warned.Width() / 2, warned.Height() * 3 / 5);
  EXPECT_LT(middle.r - middle.g, calm_edge + 0.1F) << "and he is not hidden by it";

  Body().StartHeal(Body().Hp);
  RunFor(2);
  EXPECT_FALSE(Menu().DangerUI->IsActive());
  EXPECT_EQ(fill, healthy);
}

TEST_F(HeroHealth, TheScreensWarningIsAtFullStrengthByAThirdOfHisHealthThoughItFallsAsFastAsInACrowd) {
  Open();
  Disarm();
  RunFor(1);
  const float calm_edge = RedAtTheEdge(support::Picture());
  // A quarter of his health in a second, in tenths of a second, as a crowd takes it.
  constexpr float kStep = 0.1F;
  // The cast cuts off the fraction: a Hp of 100 gives 2.5, so 2. Below 40 it would give 0 and the
  // loop would never end, hence the least blow of 1.
  const int blow = std::max(1, static_cast<int>(Body().Hp * 0.25F * kStep));
  while (Body().CurHp > Body().Hp / 3) {
    Body().SetDamag(blow);
    RunFor(kStep);
  }
  ASSERT_FALSE(Body().IsDead);
  EXPECT_GE(Menu().DangerUI->Frame->color.a, 0.5F) << "it has faded in whole";
  EXPECT_GT(RedAtTheEdge(support::Picture()), calm_edge + 0.25F);
}

/// The hero has fallen in the real mine.
class DefeatInTheMine : public Arena {
 protected:
  // The save is prepared before Boot, so that the game starts from it. A single blow then fells
  // him without any wave, and the lose screen must be open at once, with no frame in between.
  void SetUp() override {
    PrepareSave([](GameData& saved) {
      support::BuildFirstWorld(saved);
      saved.World.Set(World::Second);
      saved.TrainParts.fill(true);
      saved.PartsInTrain.fill(true);
    });
    Boot();
    GameC::Instance->MoveToMine();
    RunFor(3);
    Body().SetDamag(1000000);
    ASSERT_TRUE(Menu().loseUI->IsActive());
    RunFor(2.5F);
  }
};

TEST_F(DefeatInTheMine, DecliningBringsHimUpAndTheElevatorRestsForFiveMinutes) {
  ASSERT_TRUE(Click(*Menu().loseUI->noThanksBtn));
  RunFor(3);
  ASSERT_EQ(GameSceneUnderground::Current(), nullptr);
  EXPECT_TRUE(Menu().LossNotice->IsActive());
  EXPECT_THAT(Menu().LossNotice->next->text, testing::HasSubstr("surface"));
  EXPECT_EQ(Body().CurHp, Body().Hp);
  EXPECT_EQ(Clock::Scale(), 1);
  EXPECT_FALSE(InBattle() || Menu().MineSpavnerUI->IsActive() || Menu().LiftUI->IsActive());

  const Elevator& elevator = *Scenes::FindAll<Elevator>().at(0);
  // Tries the lift as a player would, by standing on its pad. It takes 1.5 seconds of game time
  // and puts the hero back where he was.
  const auto is_offered = [&] {
    const Vec3 aside = Hero().Position();
    PutHero(PadOf(elevator).Position());
    RunFor(1.5F);
    const bool offered = Menu().ElevatorUI->MoveToMine->IsActive();
    PutHero(aside);
    return offered;
  };
  // Some three seconds of the five minutes are gone, so the timer reads between 4:50 and 4:59.
  EXPECT_THAT(elevator.timer->text, testing::StartsWith("4:5"));
  EXPECT_FALSE(is_offered());
  // These steps make 290 seconds. With the 4.5 before them the rest is nearly over but not quite,
  // so the timer must still show, and its end is awaited below.
  Step(2900, 0.1F);
  EXPECT_TRUE(elevator.timer->IsActive());
  ASSERT_TRUE(RunUntil([&] { return !elevator.timer->IsActive(); }, 40));
  EXPECT_TRUE(is_offered());
}

TEST_F(DefeatInTheMine, AnAdvertRevivesHimBelow) {
  ASSERT_TRUE(ClickButton(*Menu().loseUI, "revive") && WatchAdvert());
  RunFor(1);
  ASSERT_NE(GameSceneUnderground::Current(), nullptr);
  EXPECT_EQ(Body().CurHp, Body().Hp);
  EXPECT_EQ(Clock::Scale(), 1);
  // Below ground his bed is that of the last hospital in the list, so Bedside() would not do here.
  EXPECT_LT(Distance(Flat(Hero().Position()), Flat(Level().PlayerHospitals.back()->Stand->Position())), 1);
}

}  // namespace
