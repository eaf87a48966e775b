/*
 * Exercises small scene helpers, from effects and physics pieces to the camera, mesh joining and
 * the first-person walker, and then plain value types. The fixture tests build their objects with
 * MakeAt, add the helper, let time run and compare positions or active flags with figures worked
 * out from the setup. The tests of LocalState, Pool and GrowingValue need no engine fixture and
 * compare results directly.
 */
#include "content/art/model.h"
#include "core/helpers/effects_manager.h"
#include "core/helpers/first_person_player.h"
#include "core/helpers/growing_value.h"
#include "core/helpers/physics_elements.h"
#include "core/helpers/pool.h"
#include "core/helpers/scene_roots.h"
#include "core/helpers/scene_tools.h"
#include "core/level/layers.h"
#include "engine/animation/animator.h"
#include "engine/animation/clip_player.h"
#include "engine/animation/particles.h"
#include "engine/graphics/camera.h"
#include "engine/graphics/mesh_view.h"
#include "engine/physics/body.h"
#include "engine/physics/character_mover.h"
#include "engine/physics/collider.h"
#include "engine/physics/physics.h"
#include "engine/scene/scenes.h"
#include "support/game/game_fixture.h"

namespace game {
namespace {

using engine::Object;
using engine::Vec3;
using support::IsNear;

class HelpersTest : public support::GameFixture {
 protected:
  static Object& MakeAt(Vec3 at) {
    return Make([at](Object& object) { object.SetLocalPosition(at); });
  }
};

TEST_F(HelpersTest, EffectsAreSpawnedByTypeAndSwitchedOffWhenSpent) {
  using Type = EffectsManager::EffectType;
  auto& manager = MakeAt({}).Add<EffectsManager>();
  const engine::Template<engine::Particles> puff("puff", [](Object& object) {
    object.Add<engine::Particles>(engine::ParticleStyle{.burst = 3, .duration = 0, .life = 0.7F, .variety = 0});
  });
  manager.Effects = {{puff, Type::one}, {puff, Type::two}, {puff, Type::one}};
  // No entry has type five, so this adds nothing; type one matches two entries, which makes the
  // two children counted below.
  manager.Play(Type::five, {}, &manager.Owner());
  manager.Play(Type::one, engine::kUp, &manager.Owner());
  const auto& effects = manager.Owner().Children();
  ASSERT_EQ(effects.size(), 2);
  // The particles live 0.7 s, yet the effect is still on at 0.9 s and off by 1.1 s, so it is not
  // cut short while they show.
  RunFor(0.9F);
  EXPECT_TRUE(effects[0]->IsActive());
  RunFor(0.2F);
  EXPECT_FALSE(effects[0]->IsActive());
}

TEST_F(HelpersTest, OnlyWhatHangsHighDropsToTheGround) {
  // The box is 1 high and centred at -0.5, which puts its top at y 0.
  MakeAt({0, -0.5F, 0}).Add<engine::BoxCollider>(Vec3(20, 1, 20));
  const auto& high = MakeAt({0, 5, 0}).Add<SimplePhysicsElement>();
  const auto& low = MakeAt({3, 0.8F, 0}).Add<SimplePhysicsElement>();
  RunFor(2.6F);
  EXPECT_NEAR(high.Position().y, 0.5F, 0.07F);
  // An exact comparison, because the low element must not move at all, not even settle a little.
  EXPECT_EQ(low.Position().y, 0.8F);
}

TEST_F(HelpersTest, ABodyIsPushedRestoredAndShakenBackIntoPlace) {
  Object& object = MakeAt({1, 2, 3});
  object.Add<engine::Body>(engine::BodyTraits{.gravity = false});
  auto& element = object.Add<PhysicsElement>();
  element.Init();
  element.Save();
  element.Impact({2, 0, 0});
  // The blast is centred 3 behind the body on z, so it pushes along +z. In one second the impact
  // adds about 2 to x and the blast about 3 to z, which takes (1, 2, 3) to (3, 2, 6).
  element.Explode(3, {1, 2, 0}, 0);
  RunFor(1);
  EXPECT_THAT(object.Position(), IsNear(Vec3(3, 2, 6), 0.2F));
  // Goes back to the place kept by Save, which therefore has to come before the pushes.
  element.Restore();
  element.Shake(0.5F, 1, 30);
  RunFor(0.25F);
  EXPECT_NE(object.Position(), Vec3(1, 2, 3));
  // 0.75 s in all, past the 0.5 s shake, so the offset must be gone again.
  RunFor(0.5F);
  EXPECT_THAT(object.Position(), IsNear(Vec3(1, 2, 3), 1e-4F));
}

TEST_F(HelpersTest, TheCameraSnapsOrEasesToItsPlaces) {
  const auto& camera = MakeAt({}).Add<engine::Camera>();
  auto& helper = MakeAt({}).Add<SceneCameraHelper>();
  helper.CameraPositions = {MakeAt({10, 0, 0}), MakeAt({0, 0, 10})};
  int arrivals = 0;
  // With a duration of zero the camera is in place as soon as the call returns.
  helper.SetCamera(0, 0, [&] { ++arrivals; });
  EXPECT_EQ(camera.Position(), Vec3(10, 0, 0));
  helper.SetCamera(1, 1, [&] { ++arrivals; });
  RunFor(0.5F);
  EXPECT_THAT(camera.Position(), IsNear(Vec3(5, 0, 5), 0.1F));
  // Halfway through the second move only the first callback has run.
  EXPECT_EQ(arrivals, 1);
  RunFor(0.6F);
  EXPECT_EQ(arrivals, 2);
}

TEST_F(HelpersTest, CombinedMeshesStayWhereTheyWere) {
  content::Model cube;
  cube.Box({}, engine::kOne, engine::kWhite);
  Object& whole = MakeAt({5, 0, 0});
  const auto& view = whole.Add<engine::MeshView>(cube.Build());
  const Object& part = content::Show(whole, "part", cube.Build(), {0, 3, 0});
  whole.Add<CoblineMeshes>().CoblineMeshesStart();
  // Each cube has 6 sides of 2 triangles, so two cubes make 24 faces.
  EXPECT_EQ(view.mesh.Faces().size(), 24);
  // The bounds are local to the whole: the part sits 3 higher and reaches y 3.5, while x stays at
  // 0.5 although the whole stands at x 5.
  EXPECT_THAT(view.mesh.Max(), IsNear(Vec3(0.5F, 3.5F, 0.5F), 1e-5F));
  // The part is now in the joined mesh and would be drawn twice if it stayed on.
  EXPECT_FALSE(part.IsActive());
}

TEST_F(HelpersTest, TheTestersPlayTheirClips) {
  const engine::SharedClip rise = engine::Clip::Once(1).Move("", {{0, {}}, {1, engine::kUp}});
  auto& modern = MakeAt({}).Add<AnimationTester_Animator>();
  modern.Owner().Add<engine::Animator>(engine::Repertoire().OnTrigger("Play", rise));
  auto& legacy = MakeAt({}).Add<AnimationTester_Legacy>();
  legacy.Owner().Add<engine::ClipPlayer>(rise, false);
  modern.Init();
  legacy.Init();
  modern.Play();
  legacy.Play();
  RunFor(0.5F);
  EXPECT_GT(modern.Position().y, 0.3F);
  EXPECT_GT(legacy.Position().y, 0.3F);
}

TEST_F(HelpersTest, TheFirstPersonPlayerFallsWalksAndTurnsByTheStick) {
  // The fixture has no SetUp that boots, and this test needs the stick.
  BootBare();
  engine::Physics::SetLayersMeet(layers::kDefault, layers::kGround, true);
  auto& walker = MakeAt({20, 2, 20}).Add<FirstPersonPlayer>();
  walker.characterController = walker.Owner().Add<engine::CharacterMover>();
  walker.GravitySpeed = 5;
  walker.Init();
  ASSERT_TRUE(PushStick(-engine::kRight));
  RunFor(2);
  // From (20, 2, 20) he has come down by 1, where the ground holds him, and walked 2 along z in
  // two seconds.
  EXPECT_THAT(walker.Position(), IsNear(Vec3(20, 1, 22), 0.15F));
  ASSERT_TRUE(PushStick(engine::kForward));
  RunFor(1);
  EXPECT_NEAR(engine::EulerAngles(walker.Rotation()).y, 50, 3);
}

struct Diary : ISubState, ISubStateWithParams, ISubStateWithPause {
  // Static, because the machine creates the states itself and several of them write to one record.
  static inline std::string entries;
  void OnStart() override { entries += "start "; }
  void OnEnd() override { entries += "end "; }
  void OnPause() override { entries += "pause "; }
  void OnResume() override { entries += "resume "; }
  // Notes only the first key, so the table must not be empty.
  void SetParametrs(const Parameters& table) override { entries += table.begin()->first + " "; }
  std::string ToString() const override { return "Diary"; }
};

TEST(LocalState, HandsOverParametersAndPausesWithoutEnding) {
  LocalState<Diary> machine(Parameters{{"default", 0}});
  EXPECT_EQ(machine.ToString(), "No State");
  machine.Start<Diary>(Parameters{{"own", 0}});
  // Kept to show that Resume brings back this very state and not a new one of the same type.
  const auto first = machine.CurState();
  machine.Pause<Diary>();
  EXPECT_TRUE(machine.IsPause());
  machine.Resume();
  EXPECT_EQ(machine.CurState(), first);
  machine.Start<Diary>();
  // The machine's own parameters come before those given to Start, hence "default own start".
  // Pause starts a second Diary over the first, and the single "end" comes after "resume", so
  // pausing ends nothing.
  EXPECT_EQ(Diary::entries, "default own start pause default start resume end default start ");
}

TEST(Pool, ReusesTheLastStoredAndInitialisesOnlyTheNew) {
  Pool<int> pool(
      2, [] { return 1; }, [](int& value) { value *= 10; }, [](int& value) { ++value; });
  pool.Store(pool.Create());
  // A new value is 1 and the last callback raises it to 2; storing multiplies it by 10. It comes
  // back first as 20, where a second initialisation would give 21.
  EXPECT_EQ(pool.Create(), 20);
  EXPECT_EQ(pool.Create(), 2);
  EXPECT_EQ(Pool<int*>(0).Create(), nullptr);
}

TEST(GrowingValue, GrowsByItsKindAndRoundsHalvesToEven) {
  // The third value is two steps above the base: 100 * 1.1 * 1.1 = 121 by percent, 100 + 2 * 10 =
  // 120 by addition.
  EXPECT_EQ((GrowingValue{100, 10, IncrementType::Percent}.GetRoundedValue(3)), 121);
  EXPECT_EQ((GrowingValue{100, 10, IncrementType::Addictive}.GetRoundedValue(3)), 120);
  // 2.5 goes to its even neighbour 2; rounding halves up would give 3.
  EXPECT_EQ((GrowingValue{2.5F, 10, IncrementType::Progressive}.GetRoundedValue(3)), 2);
}

}  // namespace
}  // namespace game
