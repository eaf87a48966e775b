#include <benchmark/benchmark.h>

#include "content/levels/outline.h"
#include "content/templates/actors/enemies.h"
#include "content/templates/actors/hero.h"
#include "engine/graphics/quality.h"
#include "engine/platform/device.h"
#include "engine/scene/clock.h"
#include "player/hero/player_body.h"
#include "screens/tutorial/tutor_step.h"
#include "support/game/game_harness.h"
#include "support/screenshot.h"

namespace {

using content::WaveEnemy;
using engine::Vec3;
using support::GameHarness;

constexpr Vec3 kCrossroad = content::At(0, 44);

/// Everything in the first world stands, and the squad and the workers are hired.
void BuildEverything(game::GameData& saved) {
  const auto finish = [](auto& records, int count) {
    for (int i = 0; i < count; ++i) records[i].IsBuild = true;
  };
  finish(saved.Transformators, 10);
  finish(saved.FireFance, 6);
  finish(saved.Buildings, 12);
  finish(saved.Doors, 4);
  finish(saved.Fances, 12);
  finish(saved.Hotels, 3);
  finish(saved.Traps, 10);
  finish(saved.TrainTrack, 9);
  saved.TutorStep.Set(static_cast<int>(game::TutorStep::FixGenerator) + 1);
  saved.Level.Set(29);
  saved.NoAds.Set(true);
  saved.SaveDog.Set(true);
  saved.SaveRepaidMan[0] = true;
  saved.ShooterCount.Set(content::kSquadPlaces / 2);
  saved.MeleeCount.Set(content::kSquadPlaces / 2);
  saved.UpduteSawMillWorkerLevel.Set(3);
}

/// The hero in the middle of his finished base, beset by enemies who neither die nor do harm.
class Siege : public GameHarness {
 public:
  explicit Siege(int enemies) {
    PrepareSave(BuildEverything);
    Boot();
    Hero().Owner().SetPosition(kCrossroad + engine::kUp * game::Player::kHoverHeight);
    game::GameC::Instance->OnBattle = true;
    constexpr std::array kKinds{WaveEnemy::kShambler, WaveEnemy::kSprinter, WaveEnemy::kOutlaw, WaveEnemy::kIronclad};
    for (int i = 0; i < enemies; ++i) {
      const Vec3 offset = engine::Flat(engine::Chance().InsideUnitSphere()) * 30.0F;
      content::WaveEnemyTemplate(engine::Chance().Pick(kKinds), {.health = 1e6F}).Spawn(kCrossroad + offset).Damag = 0;
    }
    RunFor(6);
  }

  void Report(benchmark::State& state) const {
    if (!Errors().empty()) state.SkipWithError(Errors().front().c_str());
  }
};

int DrawToTheLastPixel() {
  const engine::FrameStats stats = support::OffscreenRenderer().Draw();
  support::OffscreenRenderer().Finish();
  return stats.triangles;
}

/// From nothing until the surface is drawn behind the lifted loading screen. Art and sound are made once in a process,
/// so this runs once, and before the others.
void Start(benchmark::State& state) {
  GameHarness game;
  game.PrepareSave(BuildEverything);
  for (auto _ : state) {
    game.Boot();
    DrawToTheLastPixel();
  }
}
BENCHMARK(Start)->Iterations(1)->Unit(benchmark::kMillisecond)->UseRealTime();

void Wave(benchmark::State& state) {
  Siege siege(static_cast<int>(state.range()));
  for (auto _ : state) siege.Step();
  siege.Report(state);
}
BENCHMARK(Wave)->Arg(100)->Arg(1000)->Unit(benchmark::kMillisecond)->UseRealTime();

void Frame(benchmark::State& state) {
  Siege siege(static_cast<int>(state.range()));
  engine::Screen::Resize(540, 960);
  engine::Quality::SetLevel(engine::Quality::kHighest);
  state.counters["triangles"] = DrawToTheLastPixel();
  for (auto _ : state) {
    siege.Step();
    DrawToTheLastPixel();
  }
  siege.Report(state);
}
BENCHMARK(Frame)->Arg(100)->Unit(benchmark::kMillisecond)->UseRealTime();

/// Writing the tree into the preference store, as each change of a counter may; the flush comes later.
void Save(benchmark::State& state) {
  const Siege siege(0);
  for (auto _ : state) game::SLS::Save();
  siege.Report(state);
}
BENCHMARK(Save)->Unit(benchmark::kMillisecond)->UseRealTime();

}  // namespace
