/*
 * Times single physics steps on a field of ground, obstacles, trigger zones, walkers and loose
 * bodies. The field is built and run for a second first, so the drop to the ground stays out of
 * the figure. The timed loop then gives one walker a new goal and pushes a small share of the
 * bodies before each step.
 */
#include <benchmark/benchmark.h>

#include "engine/navigation/agent.h"
#include "engine/physics/body.h"
#include "engine/physics/joint.h"
#include "engine/physics/physics.h"
#include "engine/scene/clock.h"
#include "support/harness.h"

namespace {

using namespace engine;

const Layer kGround{"Ground"};
const Layer kHitBoxes{"EnemyPart"};
const Layer kZones{"Zone"};
const Layer kLoose{"Token"};

Vec3 Anywhere() { return {Chance().Range(-110.0F, 110.0F), 0, Chance().Range(-110.0F, 110.0F)}; }

Object& AddOn(Object& parent, Layer layer, Vec3 position) {
  Object& object = parent.AddChild("thing", position);
  object.SetLayer(layer);
  return object;
}

void AddWalker(Object& level) {
  Object& walker = level.AddChild("walker", Anywhere());
  walker.Add<Agent>().SetSpeed(6);
  // Three heights by two sides make six trigger boxes, all children of the walker, so they travel
  // with it.
  for (const float y : {0.5F, 1.5F, 2.5F}) {
    for (const float x : {-0.5F, 0.5F}) AddTrigger<BoxCollider>(AddOn(walker, kHitBoxes, {x, y, 0}), Vec3(0.8F));
  }
}

void AddLoose(Object& level, int parts) {
  Object& trunk = AddOn(level, kLoose, Anywhere() + kUp * 2.0F);
  trunk.Add<BoxCollider>();
  Body& body = trunk.Add<Body>();
  // With six parts, five limbs sit at 72, 144, 216, 288 and 360 degrees around the trunk, each
  // jointed to it. With one part the loop never runs and the trunk stays a single box.
  for (int part = 1; part < parts; ++part) {
    Object& limb = AddOn(trunk, kLoose, Euler(0, 0, part * 72.0F) * kUp);
    limb.Add<BoxCollider>(Vec3(0.5F));
    limb.Add<Body>();
    limb.Add<Joint>().connected = body;
  }
}

void BuildField(Object& level, int walkers) {
  level.Add<NavigationArea>(kGround);
  AddOn(level, kGround, -kUp).Add<BoxCollider>(Vec3(240, 2, 240));
  for (int i = 0; i < 100; ++i) AddOn(level, {}, Anywhere()).Add<BoxCollider>(Vec3(4));
  for (int i = 0; i < 150; ++i) AddTrigger<BoxCollider>(AddOn(level, kZones, Anywhere()), Vec3(5));
  for (int i = 0; i < walkers; ++i) AddWalker(level);
  for (int i = 0; i < walkers / 2; ++i) AddLoose(level, 1);
  for (int i = 0; i < walkers / 10; ++i) AddLoose(level, 6);
}

/// One step of physics and navigation alone: N walkers with six hit boxes each, 150 zones, N / 2 tokens and N / 10
/// ragdolls, all kept on the move.
void Simulation(benchmark::State& state) {
  support::Harness harness;
  // Clearing every pair has to come first, since it would also undo the two pairs switched on
  // below.
  Physics::SetLayersMeet(LayerMask::All(), LayerMask::All(), false);
  Physics::SetLayersMeet(kHitBoxes, kZones, true);
  Physics::SetLayersMeet(kLoose, kGround, true);
  const Object& level = harness.Make([&](Object& root) { BuildField(root, static_cast<int>(state.range())); });
  const std::vector<Agent*> agents = level.GetAllInTree<Agent>();
  const std::vector<Body*> bodies = level.GetAllInTree<Body>();
  for (Agent* agent : agents) agent->SetDestination(Anywhere());
  harness.RunFor(1);

  constexpr std::size_t kStepsPerThrow = 100;
  std::size_t step = 0;
  for (auto _ : state) {
    ++step;
    agents[step % agents.size()]->SetDestination(Anywhere());
    // The offset moves on by one each step, so a body is pushed once in 100 steps. With 110
    // bodies, step 1 pushes numbers 1 and 101, and step 50 pushes number 50 alone.
    for (std::size_t i = step % kStepsPerThrow; i < bodies.size(); i += kStepsPerThrow)
      bodies[i]->AddForce(kUp * 300.0F);
    harness.Step(1, Clock::PhysicsStep());
  }
}
BENCHMARK(Simulation)->Arg(100)->Arg(1000)->Unit(benchmark::kMillisecond)->UseRealTime();

}  // namespace
