/*
 * Keeps the flags of a component's life and runs the hooks that go with their changes. Timers,
 * routines and removal are passed on to the current `Stage`.
 */
#include "engine/scene/component.h"

#include "engine/scene/guard.h"
#include "engine/scene/stage.h"

namespace engine {

void Component::SetEnabled(bool enabled) {
  enabled_ = enabled;
  UpdateLiveness();
}

void Component::Remove(float delay) { Stage::Current().Doom(*this, delay); }

RoutineHandle Component::StartRoutine(Routine routine) {
  if (!IsActive() || dying_) return {};
  return Stage::Current().Timers().Start(*this, std::move(routine));
}

void Component::StopAllRoutines() { ++routine_epoch_; }

void Component::CallLater(float seconds, std::function<void()> call) {
  Stage::Current().Timers().CallLater(*this, seconds, std::move(call));
}

void Component::Create() {
  if (created_ || dying_ || !IsActive()) return;
  // Set before the hook runs, so that a nested call cannot create it twice.
  created_ = true;
  Guard(this, [this] { WhenCreated(); });
}

void Component::UpdateLiveness() {
  const bool live = created_ && enabled_ && !dying_ && IsActive();
  if (live == live_) return;
  // Stored before the hook, so that a hook which switches the component again is compared with the
  // new state.
  live_ = live;
  if (live) Stage::Current().Enlist(*this);
  Guard(this, [&] { live ? WhenEnabled() : WhenDisabled(); });
}

}  // namespace engine
