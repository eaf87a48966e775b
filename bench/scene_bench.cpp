#include <benchmark/benchmark.h>

#include "engine/scene/component.h"
#include "support/harness.h"

namespace {

using namespace engine;

/// Holds a value and has no per-frame hook, as most parts of a level do.
class Plain : public Component {
 public:
  int value = 0;
};

/// One empty frame beside N components that never asked for a per-frame hook. The figure should not grow with N.
void IdleFrame(benchmark::State& state) {
  support::Harness harness;
  harness.Make([&](Object& root) {
    for (int i = 0; i < state.range(); ++i) root.AddChild("part").Add<Plain>();
  });
  harness.Step(2);
  for (auto _ : state) harness.Step();
}
BENCHMARK(IdleFrame)->Arg(0)->Arg(10000)->Unit(benchmark::kMicrosecond)->UseRealTime();

}  // namespace
