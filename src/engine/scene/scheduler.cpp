/*
 * Runs coroutines and delayed calls on behalf of components. `Start` runs a routine to its first
 * wait and lists it if it is still going; each wait notes in the shared state what must pass, and
 * `RunDue` checks those notes, timed calls first, then routines. Stopping only marks a routine,
 * and its frame is freed at the end of a pass.
 */
#include "engine/scene/scheduler.h"

#include "engine/scene/clock.h"
#include "engine/scene/guard.h"

namespace engine {
namespace {

void Free(detail::RoutineState& state) {
  // The assignment swaps the frame into the temporary, whose destructor destroys it along with the
  // routine's arguments and locals.
  state.routine = {};
  state.other.Clear();
}

}  // namespace

bool RoutineHandle::IsRunning() const { return state_ && Scheduler::IsRunning(*state_); }

void RoutineHandle::Stop() {
  // Only a mark, since the routine may be the one calling.
  if (state_) state_->ended = true;
  Clear();
}

std::suspend_always Routine::promise_type::await_transform(NextFrame /*wait*/) {
  state->frame = Clock::FrameCount();
  return {};
}

std::suspend_always Routine::promise_type::await_transform(Seconds wait) {
  // The tolerance keeps a sum of frame times that rounds just short of the target from costing one
  // more frame.
  state->game_time = Clock::Now() + wait.seconds - kTimeTolerance;
  return await_transform(NextFrame{});
}

std::suspend_always Routine::promise_type::await_transform(RealSeconds wait) {
  state->real_time = Clock::RealNow() + wait.seconds - kTimeTolerance;
  return await_transform(NextFrame{});
}

std::suspend_always Routine::promise_type::await_transform(EndOf wait) {
  state->other = wait.routine;
  return await_transform(NextFrame{});
}

// A frame may own a handle of its own routine, and would then keep itself alive.
Scheduler::~Scheduler() {
  for (const auto& state : routines_) Free(*state);
}

bool Scheduler::IsRunning(const detail::RoutineState& state) {
  // A routine remembers its host's epoch from the start, so a change of that number ends all the
  // host's routines at once.
  return !state.ended && state.host && state.host->routine_epoch_ == state.epoch;
}

RoutineHandle Scheduler::Start(Component& host, Routine routine) {
  if (!routine.frame_) return {};
  const auto state =
      std::make_shared<detail::RoutineState>(detail::RoutineState{std::move(routine), host, host.routine_epoch_});
  // Must be set before the first resume, because every wait writes through this pointer.
  state->routine.frame_.promise().state = state.get();
  Resume(*state);
  // A routine that ended before its first wait is never listed, and its caller gets an empty
  // handle.
  if (!IsRunning(*state)) return {};
  routines_.push_back(state);
  return RoutineHandle(state);
}

void Scheduler::CallLater(Component& host, float seconds, std::function<void()> call) {
  calls_.push_back({host, Clock::FrameCount(), Clock::Now() + seconds - kTimeTolerance, std::move(call)});
}

void Scheduler::RunDue() {
  RunTimedCalls();
  RunRoutines();
}

void Scheduler::Resume(detail::RoutineState& state) {
  const auto frame = state.routine.frame_;
  frame.resume();
  if (!frame.done()) return;
  state.ended = true;
  // The promise kept the exception, which is thrown again here so that `Guard` reports it under
  // the host.
  if (frame.promise().failure) Guard(state.host.Get(), [&] { std::rethrow_exception(frame.promise().failure); });
}

void Scheduler::RunTimedCalls() {
  const std::uint64_t frame = Clock::FrameCount();
  const double now = Clock::Now();
  // By index, since a call may add more.
  for (std::size_t i = 0, count = calls_.size(); i < count; ++i) {
    if (calls_[i].frame == frame || calls_[i].due > now || !calls_[i].host) continue;
    // The empty host marks the entry as spent for the erase below. The call is moved out before it
    // runs, as it may add entries and move the storage.
    const Component* host = std::exchange(calls_[i].host, nullptr).Get();
    Guard(host, std::exchange(calls_[i].call, nullptr));
  }
  std::erase_if(calls_, [](const TimedCall& call) { return !call.host; });
}

void Scheduler::RunRoutines() {
  const std::uint64_t frame = Clock::FrameCount();
  const double now = Clock::Now();
  const double real_now = Clock::RealNow();
  for (std::size_t i = 0, count = routines_.size(); i < count; ++i) {
    // Refers to the shared state, so it survives growth of the list when a routine starts another.
    // Those new ones lie beyond `count`.
    detail::RoutineState& state = *routines_[i];
    if (state.frame == frame || state.game_time > now || state.real_time > real_now) continue;
    // Waiting on another routine ends however that one ended, be it finished, stopped or without
    // its host.
    if (!IsRunning(state) || state.other.IsRunning()) continue;
    state.other.Clear();
    Resume(state);
  }
  // Frames are freed only here, when none of them is on the stack.
  std::erase_if(routines_, [](const auto& state) {
    if (IsRunning(*state)) return false;
    Free(*state);
    return true;
  });
}

}  // namespace engine
