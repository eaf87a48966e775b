/*
 * Queues pointer input as it is fed and applies it when a frame begins, so that what the queries
 * return holds still through the frame. All of it lives in one system of the current engine.
 */
#include "engine/platform/pointer.h"

#include <deque>

#include "engine/scene/engine.h"

namespace engine {
namespace {

struct PointerState : System {
  struct Input {
    PointerAction action;
    Vec2 position;
  };

  void BeginFrame() override {
    pressed = released = false;
    // At most one press or release goes through in a frame: a click fed whole shows its press now
    // and its release in the next frame.
    while (!waiting.empty() && !pressed && !released) {
      const Input input = waiting.front();
      waiting.pop_front();
      Apply(input);
    }
  }

  void Apply(const Input& input) {
    if (input.position != position) {
      position = input.position;
      acted.Raise(PointerAction::kMove);
    }
    pressed = input.action == PointerAction::kPress && !down;
    released = input.action == PointerAction::kRelease && down;
    if (!pressed && !released) return;
    // Set before the event is raised, so that listeners see the new state.
    down = pressed;
    acted.Raise(input.action);
  }

  std::deque<Input> waiting;
  Vec2 position;
  bool down = false;
  bool pressed = false;
  bool released = false;
  Event<PointerAction> acted;
};

PointerState& State() { return Engine::Current().Use<PointerState>(); }

}  // namespace

Vec2 Pointer::Position() { return State().position; }
bool Pointer::IsDown() { return State().down; }
bool Pointer::WasPressed() { return State().pressed; }
bool Pointer::WasReleased() { return State().released; }
void Pointer::Feed(PointerAction action, Vec2 position) { State().waiting.push_back({action, position}); }
Event<PointerAction>& Pointer::OnAction() { return State().acted; }

}  // namespace engine
