#include "base/buildings/set_resourses.h"
#include "base/buildings/walk_in_shop.h"
#include "base/food/corn_farm.h"
#include "base/wood/car_gear.h"
#include "base/wood/tree.h"
#include "content/templates/actors/guns.h"
#include "content/templates/base/farms.h"
#include "content/templates/base/fittings.h"
#include "content/templates/base/nodes.h"
#include "content/templates/base/shops.h"
#include "content/templates/base/walls.h"
#include "engine/graphics/camera.h"
#include "engine/platform/device.h"
#include "engine/platform/pointer.h"
#include "player/weapons/bullet.h"
#include "support/game/arena.h"

namespace {

using namespace support::arena;
using HeroInPlay = Arena;

TEST_F(HeroInPlay, RunsWhereTheStickPointsAtItsStrengthAndStopsWithIt) {
  Open([](Object&, GameScene&) { Game().PlayerBonus.MoveSpeed = 25; });
  const float speed = 1.25F * Hero().speed;
  for (const Vec3& way : {Vec3(-1, 0, 0), {0, 0, 0.5F}}) {
    PushStick(way);
    RunFor(0.3F);
    const Vec3 from = Body().Position();
    RunFor(1);
    EXPECT_THAT(Body().Position() - from, IsNear(way * speed, 0.6F));
    EXPECT_THAT(Body().Owner().Forward(), IsNear(Normalized(way), 0.01F));
    ReleaseStick();
    Step(3);
    EXPECT_TRUE(Hero().StandsStill());
    EXPECT_EQ(Hero().Rb->Velocity(), kZero);
  }
}

// The player believes he stands where he was drawn as the finger lifted: at the frame rates of a phone, of this
// machine and of a busy one, neither he nor the view goes on from there.
TEST_F(HeroInPlay, StopsWhereHeIsSeenAsTheFingerLiftsAtAnyFrameRate) {
  Open();
  struct Pace {
    const char* name;
    float frame;
    float step;
  };
  const Pace paces[] = {{"20 fps", 1 / 20.0F, 0.02F},
                        {"30 fps", 1 / 30.0F, 0.02F},
                        {"40 fps", 1 / 40.0F, 0.02F},
                        {"60 fps", 1 / 60.0F, 0.02F},
                        {"a busy machine", 0.11F, 0.04F}};
  const auto on_screen = [] { return Vec2(Camera::Main()->WorldToViewport(Body().Position())) * Screen::Size(); };
  for (const Pace& pace : paces) {
    SCOPED_TRACE(pace.name);
    Clock::SetPhysicsStep(pace.step);
    PutHero({0, 0, -20});
    RunFor(1);
    ASSERT_TRUE(PushStick({0, 0, 1}));
    for (float run = 0; run < 1.5F; run += pace.frame) Step(1, pace.frame);
    const Vec3 seen = Body().Position();
    const Vec2 seen_on_screen = on_screen();
    Pointer::Feed(PointerAction::kRelease, Pointer::Position());
    for (float rest = 0; rest < 2; rest += pace.frame) Step(1, pace.frame);
    EXPECT_LT(Distance(Body().Position(), seen), 0.02F);
    EXPECT_LT(glm::length(on_screen() - seen_on_screen), 12);
  }
}

TEST_F(HeroInPlay, SlidesAlongAFence) {
  Open([](Object& root, GameScene&) { AddPalisade(root, {-5, 0, -40}, {-5, 0, 40}); });
  PushStick({-0.7F, 0, 0.7F});
  RunFor(2);
  EXPECT_GT(Hero().Position().x, -4.5F);
  EXPECT_GT(Hero().Position().z, 15);
}

// Each obstacle lies across his way north with its face at x = -10, and he stands half against one end of it and is
// pushed at an angle toward the other: he goes along it with the part of the push that runs along it.
TEST_F(HeroInPlay, SlidesAlongWhateverHePushesIntoAtAnAngle) {
  struct Obstacle {
    const char* kind;
    float lane;   // The middle of its face, in z.
    float reach;  // From there to the ends of the face.
  };
  const Obstacle obstacles[] = {
      {"fence", -60, 10},  {"planter", -30, 2.5F}, {"bench", 0, 2},
      {"building", 30, 3}, {"vehicle", 60, 2.5F},  {"rock", -85, 0.6F},
  };
  Open([](Object& root, GameScene&) {
    AddPalisade(root, {-10.5F, 0, -70}, {-10.5F, 0, -50});
    AddSolid(root.AddChild("planter", {-11.2F, 0, -30}), {2.4F, 0.8F, 5});
    AddSolid(root.AddChild("bench", {-10.6F, 0, 0}), {1.2F, 1, 4});
    AddSolid(root.AddChild("building", {-13, 0, 30}), {6, 4, 6});
    AddGearCar(root, {-11.3F, 0, 60}, 0);
    root.AddChild("rock", {-12, 2, -85}).Add<engine::CapsuleCollider>(2.0F, 8.0F);
  });
  const float speed = Hero().CurrentSpeed();
  for (const Obstacle& obstacle : obstacles) {
    for (const float lean : {20.0F, 45.0F, 70.0F}) {
      for (const float toward : {1.0F, -1.0F}) {
        SCOPED_TRACE(testing::Message() << obstacle.kind << " at " << lean * toward << " degrees");
        PutHero({-9.15F, 0, obstacle.lane - toward * obstacle.reach});
        Step(2);
        const Vec3 from = Hero().Position();
        PushStick({-std::cos(Radians(lean)), 0, toward * std::sin(Radians(lean))});
        RunFor(1);
        // Going round a rock, or past an end, is as good.
        const float past = 2 * obstacle.reach + 0.8F;
        EXPECT_GT(toward * (Hero().Position().z - from.z), std::min(past, 0.8F * speed * std::sin(Radians(lean))));
        ReleaseStick();
        Step(2);
      }
    }
  }
}

TEST_F(HeroInPlay, EveryGunKillsNearAndFarAndAfflictsAsItShould) {
  Open([](Object&, GameScene&) {
    for (auto& weapon : Game().weaponCharacteristics) weapon.Grade = 1;
  });
  for (int gun = 0; gun < kGunCount; ++gun) {
    Hero().SetWeapon(gun);
    for (const float away : {0.7F, Hero().CurWeapon->AttakeDistance - 0.5F}) {
      SCOPED_TRACE(testing::Message() << "gun " << gun << " at " << away);
      const Ref<FarmMonster> dummy = SpawnDummy({away, 0, 0}, WaveEnemy::kImp, 200);
      ASSERT_TRUE(RunUntil([&] { return dummy->CurHp < 200; }, 2));
      EXPECT_EQ(dummy->FireParticle->IsActive(), gun == kFlameThrower);
      EXPECT_EQ(dummy->FrozenParticle->IsActive(), gun == kFrostGun);
      ASSERT_TRUE(RunUntil([&] { return !dummy; }, 15));
    }
  }
  EXPECT_TRUE(RunUntil([] { return Scenes::FindAll<Bullet>().empty(); }, 1));
}

TEST_F(HeroInPlay, ShotsCarryTheGradeAndTheBonusAndGoToTheNearest) {
  Open([](Object&, GameScene&) {
    Game().weaponCharacteristics[kPistol].Grade = 3;
    Game().PlayerBonus.DamagPercent = 50;
  });
  const int base = GameC::Instance->WeaponsUpdute.Weapons[kPistol].BaseDamag;
  const FarmMonster& far = SpawnDummy({0, 0, 9});
  const FarmMonster& near = SpawnDummy({-8, 0, 0});
  ASSERT_TRUE(RunUntil([&] { return near.CurHp < near.StartHp; }, 2));
  EXPECT_EQ(near.StartHp - near.CurHp, (base + 2 * (base / 10)) * 3 / 2);
  EXPECT_EQ(far.CurHp, far.StartHp);
}

TEST_F(HeroInPlay, ShootsBackWhileHeRunsAway) {
  Open();
  const Ref<FarmMonster> pursuer = Spawn({6, 0, 0}, WaveEnemy::kSprinter, {.health = 2});
  PushStick({-0.7F, 0, 0});
  EXPECT_TRUE(RunUntil([&] { return pursuer->IsDestroy; }, 3));
  EXPECT_LT(Hero().Position().x, -5);
}

TEST_F(HeroInPlay, ATargetThatVanishesIsForgotten) {
  Open();
  FarmMonster& dummy = SpawnDummy({8, 0, 0});
  ASSERT_TRUE(RunUntil([&] { return dummy.CurHp < dummy.StartHp; }, 2));
  dummy.Owner().Destroy();
  PushStick({0, 0, 1});
  RunFor(1);
  EXPECT_THAT(Body().Owner().Forward(), IsNear(kForward, 0.01F));
}

TEST_F(HeroInPlay, SlidesRoundTheCornersThatHeClipsAndThroughHisSquad) {
  Open([](Object& root, GameScene&) {
    Game().ShooterCount.Set(4);
    Game().MeleeCount.Set(4);
    // Each stands in his way: the planter half a unit of his width, and the shed more than half of it.
    AddSolid(root.AddChild("planter", {-10, 0, 2.3F}), {4, 2, 4});
    AddSolid(root.AddChild("shed", {-10, 0, 40 - 1.7F}), {4, 4, 4});
    AddSolid(root.AddChild("wall", {-10, 0, 80}), {4, 4, 40});
  });
  PutHero({0, 0, 80});
  PushStick({-1, 0, 0});
  RunFor(2);
  EXPECT_GT(Hero().Position().x, -8) << "a wall holds him";
  for (const float lane : {0.0F, 40.0F}) {
    SCOPED_TRACE(lane);
    PutHero({0, 0, lane});
    RunFor(1);
    PushStick({-1, 0, 0});
    RunFor(2);
    EXPECT_LT(Hero().Position().x, -14);
    ReleaseStick();
  }
}

// Pushed aslant into a prop that stands against a wall, he slides along it into the corner that they make; there the
// slide holds him, so he goes back along one of them and on round its far end. So too where a crate set aslant by a
// stand leaves a gap narrower than he is.
TEST_F(HeroInPlay, SlidesOutOfACornerThatHeIsPushedIntoAslant) {
  Open([](Object& root, GameScene&) {
    for (const float side : {1.0F, -1.0F}) {
      AddSolid(root.AddChild("tower", {-10, 0, side * 40}), {4, 6, 4});
      AddSolid(root.AddChild("edge", {-10, 0, side * 42.6F}), {20, 4, 1.2F});
    }
    AddSolid(root.AddChild("stand", {-10, 0, 0}), {6, 4, 6});
    Object& crate = root.AddChild("crate", {-11.9F, 0, 4.35F});
    crate.SetLocalRotation(engine::AngleAxis(30, kUp));
    AddSolid(crate, {3.6F, 2, 2.06F});
  });
  struct Start {
    Vec3 at;
    float lean;  // From -x, toward +z.
  };
  const Start starts[] = {{{-6, 0, 39}, 20}, {{-6, 0, 39}, 30}, {{-6, 0, -39}, -20}, {{-6, 0, -39}, -30}};
  for (const Start& start : starts) {
    SCOPED_TRACE(testing::Message() << start.lean << " degrees at " << start.at.z);
    PutHero(start.at);
    Step(2);
    PushStick({-std::cos(Radians(start.lean)), 0, std::sin(Radians(start.lean))});
    EXPECT_TRUE(RunUntil([] { return Hero().Position().x < -13; }, 3)) << "held at " << Hero().Position().z;
    ReleaseStick();
    Step(2);
  }
  PutHero({-8, 0, 4});
  Step(2);
  PushStick({std::cos(Radians(215.0F)), 0, std::sin(Radians(215.0F))});
  EXPECT_TRUE(RunUntil([] { return Hero().Position().x < -13.5F || Hero().Position().x > -6.5F; }, 3))
      << "held by the stand at " << Hero().Position().x << ", " << Hero().Position().z;
}

// Once turned round an edge that he clips, he keeps on round it while the stick stays where it is: he does not stop
// at each step to find the way again. A swing of the stick lets him choose afresh.
TEST_F(HeroInPlay, GoesOnRoundAnEdgeWithoutStoppingWhileThePushStaysTheSame) {
  // It covers more than half his width, so no push head-on slides him off it.
  Open([](Object& root, GameScene&) { AddSolid(root.AddChild("shed", {-10, 0, 1.5F}), {4, 4, 4}); });
  PutHero({0, 0, 0});
  RunFor(1);
  PushStick({-1, 0, 0});
  ASSERT_TRUE(RunUntil([] { return Hero().Position().x < -7; }, 2));
  // He is held by it now.
  const float step = Hero().CurrentSpeed() * kFrameSeconds;
  int stalled = 0;
  for (int frame = 0; frame < 80 && Hero().Position().x > -13; ++frame) {
    const Vec3 from = Hero().Position();
    Step();
    if (Distance(Flat(Hero().Position()), Flat(from)) < 0.5F * step) ++stalled;
  }
  EXPECT_LT(Hero().Position().x, -13);
  EXPECT_LE(stalled, 1) << "only as he meets it";
}

TEST_F(HeroInPlay, WorksTheNodeWithinReach) {
  Open([](Object& root, GameScene&) {
    AddChoppableTree(root, {0, 0, 4.4F}, Foliage::kGreen, 5);
    AddGearCar(root, {30, 0, 0}, 0, 2, 3);
  });
  RunFor(3);
  EXPECT_FALSE(Body().MinedNode());
  PutHero({0, 0, 0.2F});
  EXPECT_TRUE(RunUntil([] { return Game().Wood.Value() == 10; }, 5));
  PutHero({33, 0, 0});
  EXPECT_TRUE(RunUntil([] { return Game().Gear.Value() == 6; }, 6));
}

TEST_F(HeroInPlay, AmongTreesABodyLengthAwayHeWorksOne) {
  // Below, beside and above him as the camera draws him, each a body-length clear of him.
  Open([](Object& root, GameScene&) {
    for (const Vec3& at : {Vec3(4.2F, 0, 0), Vec3(0, 0, 4.2F), Vec3(0, 0, -4.2F), Vec3(-6.6F, 0, 0)}) {
      AddChoppableTree(root, Vec3(-40, 0, 0) + at, Foliage::kGreen, 5);
    }
  });
  PutHero({-40, 0, 0});
  EXPECT_TRUE(RunUntil([] { return Game().Wood.Value() > 0; }, 5));
}

TEST_F(HeroInPlay, WorksATreeThatHisBodyIsDrawnOver) {
  Open([](Object& root, GameScene&) { AddChoppableTree(root, {-20, 0, 0}, Foliage::kGreen, 5); });
  PutHero({-20 + 7.2F, 0, 0});
  RunFor(1);
  EXPECT_FALSE(Body().MinedNode()) << "it is more than a body-length beyond his head";
  PutHero({-20 + 5.2F, 0, 0});
  EXPECT_TRUE(RunUntil([] { return Game().Wood.Value() == 10; }, 5));
}

TEST_F(HeroInPlay, PaysInChunksOnlyWhileHeStandsAndTheAmountSurvivesARestart) {
  Ref<Building> shop;
  const auto furnish = [&](Object& root, GameScene&) {
    shop = AddHealShop(root, {.position = {-20, 0, 0}, .index = 2, .cost = 45, .resource = ResoursesType::Money});
  };
  Open(furnish);
  Game().Coins.Set(33);
  std::vector<int> stocks;
  Game().Coins.OnValueChanged.Add(*shop, [&](int coins) { stocks.push_back(coins); });
  PutHero(PadOf(*shop).Position() - kForward * 6.0F);
  PushStick({0, 0, 1});
  RunFor(1);
  ReleaseStick();
  EXPECT_THAT(stocks, testing::IsEmpty());

  PutHero(PadOf(*shop).Position());
  RunFor(0.5F);
  EXPECT_THAT(stocks, testing::ElementsAre(13, 3, 2, 1, 0));
  EXPECT_EQ(Scenes::FindAll<Coin>().size(), 5U);
  RunFor(2.5F);
  EXPECT_THAT(Scenes::FindAll<Coin>(), testing::IsEmpty());
  Restart();
  EXPECT_EQ(shop->NeedToBuild(), 12);
}

TEST_F(HeroInPlay, StartsNoRepairAtAFarmThatOnlyLacksPower) {
  Ref<Building> farm;
  Open([&](Object& root, GameScene&) {
    Game().Buildings[11].IsBuild = true;
    farm = AddCornFarm(root, {.position = {-20, 0, 0}, .index = 11, .cost = 10});
  });
  farm->TurnOffEnergy();
  Game().Board.Set(30);
  PutHero(farm->Position());
  RunFor(1);
  EXPECT_EQ(Game().Board.Value(), 30);
}

TEST_F(HeroInPlay, TheOpeningWalkLeadsHimToItsEndAndLoadsTheSurface) {
  Open();
  const Ref<Player> walker = Hero();
  Make([](Object& root) { AddOpeningWalk(root, {-20, 0, 0}); });
  RunFor(1.5F);
  EXPECT_NEAR(walker->Position().x, -15, 1);
  EXPECT_TRUE(RunUntil([&] { return !walker && game::Hero(); }, 5));
}

}  // namespace
