/*
 * Checks where the level camera looks, when its tours run, and which things fade when they stand
 * before the hero. Tours are queued through CameraMover::ShowObject, directly or by gates, farmers
 * and generators, and the tests follow them by CurState and by projecting world positions into the
 * viewport, where 0.5, 0.5 is the centre. Fading is read from the alpha of a mesh's tint. The
 * camera stands on the +x side of what it watches, so +x is toward it in the offsets used here.
 */
#include "engine/graphics/camera.h"

#include <fmt/core.h>

#include "base/gates/gate.h"
#include "base/power/building_new_build.h"
#include "base/wood/saw_mill.h"
#include "base/wood/tree.h"
#include "content/templates/actors/enemies.h"
#include "core/camera/camera_mover.h"
#include "core/camera/clears_the_view.h"
#include "enemies/kinds/farm_monster.h"
#include "engine/graphics/mesh_view.h"
#include "engine/scene/clock.h"
#include "engine/scene/scenes.h"
#include "player/hero/player.h"
#include "player/weapons/weapon.h"
#include "player/workers/fermer.h"
#include "player/workers/fermer_spawner.h"
#include "support/game/built_world.h"
#include "support/game/game_fixture.h"

namespace game {

namespace {

using engine::Clock;
using engine::Object;
using support::IsNear;

class LevelCamera : public support::GameFixture {
 protected:
  static Object& At(engine::Vec3 place) {
    Object& object = Make([](Object& /*object*/) {});
    object.SetPosition(place);
    return object;
  }

  // For tours that are asked to show their object: it starts inactive, so a test can tell that the
  // tour switched it on.
  static Object& HiddenAt(engine::Vec3 place) {
    Object& object = At(place);
    object.SetActive(false);
    return object;
  }
};

TEST_F(LevelCamera, StartsOverTheSavedWorldAndWidensWhileTheHeroWalks) {
  PrepareSave([](GameData& game) { game.World.Edit() = World::Second; });
  // The saved world is the second, so its start point, index 1, is moved far off to make a start
  // over the wrong world plain. The camera is then expected 30 units to the +x side of it.
  BootBare([](Object& root, GameScene& scene) { scene.StartPoints[1] = root.AddChild("far", {0, 0, -50}); });
  const engine::Camera& camera = *Level().Camera->camera;
  EXPECT_THAT(engine::Flat(camera.Position()), IsNear(engine::Vec3(30, 0, -50), 0.1F));
  RunFor(6);
  EXPECT_FLOAT_EQ(camera.field_of_view, 50);
  // Half a push is enough to widen the view from 50 to 65 degrees.
  ASSERT_TRUE(PushStick({0, 0, 0.5F}));
  RunFor(6);
  EXPECT_FLOAT_EQ(camera.field_of_view, 65);
  EXPECT_NEAR(camera.Position().z, Hero().Position().z, 2);
}

TEST_F(LevelCamera, ATourWaitsUntilTheFingerThatSteersTheHeroIsLifted) {
  BootBare();
  CameraMover& mover = *Level().Camera;
  const engine::Camera& camera = *mover.camera;
  Object& sight = At({-20, 0, 20});
  ASSERT_TRUE(PushStick({0, 0, 1}));
  // The tour asks for time to stop, yet the clock must keep running at full speed until the stick
  // is released.
  mover.ShowObject({sight}, /*show=*/false, /*stopTime=*/true, 0);
  for (int second = 0; second < 3; ++second) {
    RunFor(1);
    EXPECT_EQ(mover.CurState(), CameraState::Move);
    EXPECT_EQ(Clock::Scale(), 1);
    EXPECT_NEAR(camera.Position().z, Hero().Position().z, 3) << "it stays with him";
  }
  ReleaseStick();
  EXPECT_TRUE(RunUntil([&] { return mover.CurState() == CameraState::ShowObject; }, 0.2F));
  EXPECT_TRUE(RunUntil([&] { return mover.CurState() == CameraState::Move; }, 4));
}

// Each tour flies for a second and holds for one.
TEST_F(LevelCamera, ToursAskedForMeanwhileTakeTheirTurnsOnceEachAndPassOverWhatIsGone) {
  BootBare();
  CameraMover& camera = *Level().Camera;
  Object& sight = At({-20, 0, 0});
  // This lies about 3.6 units from the first sight. Its own tour is not recorded below, because
  // the list of watched objects leaves it out.
  Object& near_sight = At({-22, 0, 3});
  Object& group = HiddenAt({0, 0, 20});
  Object& gone = At({20, 0, 0});
  Object& far = At({0, 0, -20});
  Object& leaving = At({-30, 0, -40});
  Object& beside_it = At({-30, 0, -35});
  camera.ShowObject({sight}, /*show=*/false, /*stopTime=*/false, 0);
  // The same sight is asked for twice, and must be toured only once.
  camera.ShowObject({sight}, /*show=*/false, /*stopTime=*/false, 0);
  camera.ShowObject({near_sight}, /*show=*/false, /*stopTime=*/true, 1);
  // The null entry checks that a group with a missing member is still shown.
  camera.ShowObject({group, nullptr}, /*show=*/true, /*stopTime=*/true, 0);
  camera.ShowObject({gone}, /*show=*/false, /*stopTime=*/true, 0);
  camera.ShowObject({far}, /*show=*/false, /*stopTime=*/false, 0);
  camera.ShowObject({leaving}, /*show=*/false, /*stopTime=*/false, 0);
  camera.ShowObject({beside_it}, /*show=*/false, /*stopTime=*/false, 0);
  // Both are switched off after their tours were queued and before their turns come, so the queue
  // has to look again when it reaches them.
  gone.SetActive(false);
  leaving.SetActive(false);
  const auto centred = [&](const Object& what) {
    const engine::Vec3 seen = camera.camera->WorldToViewport(what.Position());
    return std::abs(seen.x - 0.5F) < 0.1F && std::abs(seen.y - 0.5F) < 0.15F;
  };
  // The sight, once; the group, revealed; the far point; what is gone, never, but what was asked for beside it is.
  std::vector<const Object*> seen;
  // The loop ends as soon as the state is Move, so the first tour must already be under way here.
  // Time is counted by the real clock, since some of these tours stop the game's.
  for (float left = 16; left > 0 && camera.CurState() != CameraState::Move; left -= Clock::RealDelta()) {
    for (const Object* what : std::array<const Object*, 6>{&sight, &group, &gone, &far, &leaving, &beside_it}) {
      // A sight is noted only when it differs from the last one noted, so one that stays centred
      // for many frames counts once, while a return to it after another would show up as a repeat.
      if (centred(*what) && (seen.empty() || seen.back() != what)) seen.push_back(what);
    }
    Step();
  }
  EXPECT_THAT(seen, testing::ElementsAre(&sight, &group, &far, &beside_it));
  EXPECT_TRUE(group.IsActive());
  EXPECT_EQ(Clock::Scale(), 1);
  EXPECT_EQ(camera.CurState(), CameraState::Move);
}

// He steers on while the gate opens and the farmer comes and is caught: the gate's tour, the farmer's and his chasers'
// all fall due under the finger.
TEST_F(LevelCamera, AFarmerAnnouncedWhileAGatesTourWaitsForTheFingerIsSeenAfterIt) {
  Boot();
  RunFor(1);
  CameraMover& mover = *Level().Camera;
  // The usual distance to the hero is taken before any tour, as the measure of a proper framing.
  const float hero_distance = engine::Distance(mover.camera->Position(), Hero().Position());
  Gate* gate = nullptr;
  for (Gate* one : engine::Scenes::FindAll<Gate>()) {
    // The first unbuilt gate of the first world that has something to show.
    if (one->showObject && !one->IsBuild && one->world == 0 && !gate) gate = one;
  }
  ASSERT_NE(gate, nullptr);
  const engine::Ref<Object> sight = gate->showObject;
  ASSERT_TRUE(PushStick({0, 0, 1}));
  // Paying the whole cost at once opens the gate while the finger is down, so its tour has to
  // wait.
  gate->Build(gate->BuildCost);
  RunFor(3);
  Level().FermerSpawner->moveFermerSpawnersOne.front()->StartSpawner();
  RunFor(4);
  ASSERT_EQ(mover.CurState(), CameraState::Move) << "the finger is still down";
  ReleaseStick();
  // Being near the centre is not enough, as something far behind the sight would pass too; the
  // depth must also be within a fifth of the usual distance.
  const auto framed = [&](engine::Vec3 place) {
    const engine::Vec3 seen = mover.camera->WorldToViewport(place);
    return std::abs(seen.x - 0.5F) < 0.15F && std::abs(seen.y - 0.5F) < 0.2F &&
           std::abs(seen.z - hero_distance) < 0.2F * hero_distance;
  };
  bool gate_seen = false;
  bool farmer_seen = false;
  for (float left = 15; left > 0 && !farmer_seen; left -= Clock::RealDelta()) {
    gate_seen = gate_seen || framed(sight->Position());
    const std::vector<Fermer*> farmers = engine::Scenes::FindAll<Fermer>();
    // The farmer counts only once the gate has been seen, which makes the order of the two part of
    // the check.
    farmer_seen = gate_seen && !farmers.empty() && framed(farmers.front()->Position());
    Step();
  }
  EXPECT_TRUE(gate_seen);
  EXPECT_TRUE(farmer_seen) << "after the gate";
  // A tour of his chasers may still follow, so the return to the hero is given longer.
  EXPECT_TRUE(RunUntil([&] { return mover.CurState() == CameraState::Move; }, 8));
}

TEST_F(LevelCamera, ATourFramesWhatEachGeneratorRevealsAsItFramesTheHero) {
  Boot();
  RunFor(1);
  CameraMover& mover = *Level().Camera;
  const engine::Camera& camera = *mover.camera;
  const float hero_distance = engine::Distance(camera.Position(), Hero().Position());
  const auto& groups = Level().BuildingNewBuild->Objects;
  for (const std::size_t group : {0, 1, 3, 10}) {
    Level().BuildingNewBuild->Build(static_cast<int>(group));
    for (const engine::Ref<Object>& member : groups.at(group).Objects) {
      // A member is measured on the very frame it is switched on, so the camera must have arrived
      // before it reveals it. Members are awaited in the order of their group.
      ASSERT_TRUE(RunUntil([&] { return member->IsActiveSelf(); }, 3)) << member->Name();
      const engine::Vec3 seen = camera.WorldToViewport(member->Position());
      EXPECT_NEAR(seen.x, 0.5F, 0.1F) << member->Name();
      EXPECT_NEAR(seen.y, 0.5F, 0.15F) << member->Name();
      EXPECT_NEAR(seen.z, hero_distance, 0.1F * hero_distance) << member->Name();
    }
    // The next group is built only after the camera has gone back, so that tours do not run into
    // each other.
    ASSERT_TRUE(RunUntil([&] { return mover.CurState() == CameraState::Move; }, 3));
  }
  RunFor(2);
  EXPECT_LT(engine::Distance(camera.Position(), Hero().Position()), hero_distance + 1);
}

TEST_F(LevelCamera, ABuildingOrATreeTurnsSeeThroughWhileItHidesTheHero) {
  PrepareSave(support::BuildFirstWorld);
  Boot();
  const SawMill& mill = *Level().SawMill;
  const Tree& tree = *engine::Scenes::FindAll<Tree>().front();
  struct Case {
    const char* what;
    const engine::Object& thing;
    const engine::MeshView& look;
    float north;  // Of the thing, where the hero stands; the camera is to the south.
    bool hidden;
  };
  const engine::MeshView& walls = mill.TurtnOnModel->Find("body")->Require<engine::MeshView>();
  const engine::MeshView& leaves = tree.parts.front()->Require<engine::MeshView>();
  // Each thing is tried with the hero close behind it, in front of it on the camera's side, and so
  // far behind that it no longer covers him. Only the first should fade it.
  for (const Case& one : {Case{"mill", mill.Owner(), walls, 4, true},
                          {"mill", mill.Owner(), walls, -9, false},
                          {"mill", mill.Owner(), walls, 16, false},
                          {"tree", *tree.Owner().Parent(), leaves, 2.5F, true},
                          {"tree", *tree.Owner().Parent(), leaves, -4, false},
                          {"tree", *tree.Owner().Parent(), leaves, 12, false}}) {
    SCOPED_TRACE(fmt::format("{} {}", one.what, one.north));
    // North is -x, hence the minus sign: a value of 4 puts him at 4 less than the thing's x, with
    // the thing between him and the camera.
    Hero().Owner().SetPosition(one.thing.Position() + engine::Vec3(-one.north, Player::kHoverHeight, 0));
    // The fade takes time, so the tint is read after it has settled.
    RunFor(1.5F);
    EXPECT_EQ(one.look.tint.a < 0.5F, one.hidden);
  }
}

TEST_F(LevelCamera, ATallPropAndAnEnemyTurnSeeThroughWhileTheyHideTheHero) {
  PrepareSave(support::BuildFirstWorld);
  Boot();
  // With no reach, his weapon should leave the enemy standing while it is being looked at.
  Hero().CurWeapon->AttakeDistance = 0;
  RunFor(1);
  // The tallest prop of the farm; the camera looks from +x.
  const ClearsTheView* prop = nullptr;
  float tallest = 0;
  for (const ClearsTheView* clear : engine::Scenes::FindAll<ClearsTheView>()) {
    if (clear->Owner().Name() != "prop") continue;
    // The mesh's top is in its own units, so the world scale is needed to compare props of
    // different sizes.
    const float height = clear->Owner().Require<engine::MeshView>().mesh.Max().y * clear->Owner().World().scale.y;
    if (height > tallest) std::tie(prop, tallest) = std::pair(clear, height);
  }
  ASSERT_NE(prop, nullptr);
  const engine::Vec3 home = Hero().Position();
  const engine::MeshView& stone = prop->Owner().Require<engine::MeshView>();
  // Spawned well away from him; the enemy cases then carry it to its place.
  FarmMonster& enemy = content::WaveEnemyTemplate(content::WaveEnemy::kShambler).Spawn({60, 0, 60});
  const engine::MeshView& body = *enemy.Owner().GetAllInTree<engine::MeshView>().front();
  struct Case {
    const char* what;
    const engine::MeshView& look;
    float toward_camera;  // Of the hero from the prop, or of the enemy from the hero.
    bool hidden;
  };
  // The hero is moved around the prop, but the enemy around the hero, so the signs are reversed:
  // at -2.5 he is behind the prop, and at 2 the enemy is in front of him.
  for (const Case& one : {Case{"prop", stone, -2.5F, true},
                          {"prop", stone, 6, false},
                          {"enemy", body, 2, true},
                          {"enemy", body, -3, false}}) {
    SCOPED_TRACE(fmt::format("{} {}", one.what, one.toward_camera));
    const bool of_prop = &one.look == &stone;
    const engine::Vec3 at = (of_prop ? prop->Position() : home) + engine::Vec3(one.toward_camera, 0, 0);
    // Positions are set again before each step, so that neither walking nor being pushed apart can
    // undo the arrangement while the tint changes.
    for (int frame = 0; frame < 75; ++frame) {
      Hero().Owner().SetPosition(engine::Flat(of_prop ? at : home) + Player::kHoverHeight * engine::kUp);
      if (!of_prop) enemy.Owner().SetPosition(at);
      Step();
    }
    EXPECT_EQ(one.look.tint.a < 0.5F, one.hidden);
  }
}

TEST_F(LevelCamera, ATourCutShortByTheInventoryIsTakenUpAgain) {
  BootBare();
  Object& group = HiddenAt({0, 0, 20});
  Level().Camera->ShowObject({group}, /*show=*/true, /*stopTime=*/true, 0);
  // Half a second in, the tour is still on its way and has not yet revealed the group.
  RunFor(0.5F);
  Level().EnableInventory();
  RunFor(3);
  // The inventory has a camera of its own, so the level's is not the main one while it is open.
  EXPECT_NE(engine::Camera::Main(), Level().Camera->camera.Get());
  // The same call closes it again, and the interrupted tour should then finish by itself, reveal
  // the group and set the clock going.
  Level().EnableInventory();
  RunFor(2.5F);
  EXPECT_TRUE(group.IsActive());
  EXPECT_EQ(Clock::Scale(), 1);
  EXPECT_EQ(Level().Camera->CurState(), CameraState::Move);
}

}  // namespace

}  // namespace game
