/*
 * Keeps the running state and one state set aside in a system of the engine, and switches between
 * them. Entering ends the running state, hands parameters to its successor, starts it and then
 * raises the change event. Setting aside empties the running slot, so the `Enter` that follows
 * finds nothing to end.
 */
#include "core/game/state.h"

#include <fmt/core.h>

#include <cmath>
#include <vector>

#include "engine/scene/clock.h"
#include "engine/scene/engine.h"
#include "engine/ui/text.h"

namespace game {

namespace {

struct Machine : engine::System {
  std::unique_ptr<State> current;
  std::unique_ptr<State> saved;
  bool paused = false;
  engine::Event<> changed;

  /// A state often starts its successor from one of its own operations, so it must outlive that call.
  std::vector<std::unique_ptr<State>> left;

  void Replace(std::unique_ptr<State>& slot, std::unique_ptr<State> next) {
    if (slot) left.push_back(std::move(slot));
    slot = std::move(next);
  }

  void EndFrame() override { left.clear(); }
};

Machine& TheMachine() { return engine::Engine::Current().Use<Machine>(); }

}  // namespace

void State::Resume() {
  Machine& machine = TheMachine();
  // With nothing set aside, the running state stays and only the flag is cleared.
  if (machine.saved) {
    machine.Replace(machine.current, std::move(machine.saved));
    machine.current->OnResume();
  }
  machine.paused = false;
}

State* State::CurState() { return TheMachine().current.get(); }

bool State::IsPause() { return TheMachine().paused; }

engine::Event<>& State::OnStateChanged() { return TheMachine().changed; }

void State::DebugOverlay(engine::Text& label) {
  const float delta = engine::Clock::Delta();
  const State* state = CurState();
  // A delta of 0.02 seconds shows 50, and a delta of zero shows 0 instead of dividing by it.
  label.text = fmt::format("{} FPS: {}", state ? state->ToString() : "No State", delta > 0 ? std::lrint(1 / delta) : 0);
}

void State::Enter(std::unique_ptr<State> next, const std::optional<Parameters>& table) {
  Machine& machine = TheMachine();
  if (machine.current) machine.current->OnEnd();
  // Taken before the move, after which `next` is null.
  State& state = *next;
  machine.Replace(machine.current, std::move(next));
  if (table) state.SetParametrs(*table);
  state.OnStart();
  // If `OnStart` enters another state, the inner call raises this first, and listeners find the
  // innermost state both times.
  machine.changed.Raise();
}

void State::SetAside() {
  Machine& machine = TheMachine();
  if (!machine.current) return;
  machine.current->OnPause();
  // There is room for one state: a second pause moves the one set aside earlier to `left`.
  machine.Replace(machine.saved, std::move(machine.current));
  machine.paused = true;
}

}  // namespace game
