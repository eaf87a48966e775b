#include <benchmark/benchmark.h>

#include "content/levels/outline.h"
#include "content/templates/actors/enemies.h"
#include "core/save/save_load_system.h"
#include "engine/graphics/quality.h"
#include "engine/platform/device.h"
#include "engine/platform/preferences.h"
#include "engine/scene/clock.h"
#include "player/hero/player_body.h"
#include "support/game/built_world.h"
#include "support/game/game_harness.h"
#include "support/screenshot.h"

namespace {

using content::WaveEnemy;
using engine::Vec3;
using support::GameHarness;

constexpr Vec3 kCrossroad = content::At(0, 44);

/// The hero in the middle of his finished base, beset by enemies who neither die nor do harm.
class Siege : public GameHarness {
 public:
  explicit Siege(int enemies) {
    PrepareSave(support::BuildFirstWorld);
    Boot();
    Hero().Owner().SetPosition(kCrossroad + engine::kUp * game::Player::kHoverHeight);
    RunFor(12);  // The squad catches up.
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
  game.PrepareSave(support::BuildFirstWorld);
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

/// Making the text of a late tree and handing it to the preference store, as a save does once a frame at most; the
/// flush comes later. The frames between the saves are not timed.
void Save(benchmark::State& state) {
  Siege siege(0);
  const game::SaveLoadSystem& system = *game::SaveLoadSystem::Instance;
  const int texts = system.TextCounter();
  for (auto _ : state) {
    game::SLS::Save();
    state.PauseTiming();
    siege.Step();
    state.ResumeTiming();
  }
  if (system.TextCounter() - texts < static_cast<int>(state.iterations())) {
    state.SkipWithError("a save made no text, and so timed nothing");
  }
  state.counters["bytes"] = static_cast<double>(engine::Preferences::Current().Get("Data").value_or("").size());
  siege.Report(state);
}
BENCHMARK(Save)->Unit(benchmark::kMillisecond)->UseRealTime();

}  // namespace
