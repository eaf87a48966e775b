#pragma once

#include <functional>
#include <memory>
#include <vector>

#include "engine/scene/component.h"

namespace engine {

/// Game time gathers rounding errors frame by frame; a wait that is this close to its end is over.
inline constexpr double kTimeTolerance = 1e-6;

namespace detail {

struct RoutineState {
  Routine routine;
  Ref<Component> host;
  std::uint32_t epoch = 0;
  bool ended = false;

  // What it waits for: a later frame and all of the rest.
  std::uint64_t frame = 0;
  double game_time = 0;
  double real_time = 0;
  RoutineHandle other;
};

}  // namespace detail

/// Runs the routines and timed calls of all components, each kind in the order they were started.
class Scheduler {
 public:
  ~Scheduler();

  static bool IsRunning(const detail::RoutineState& state);

  RoutineHandle Start(Component& host, Routine routine);
  void CallLater(Component& host, float seconds, std::function<void()> call);
  void RunDue();

 private:
  struct TimedCall {
    Ref<Component> host;
    std::uint64_t frame;
    double due;
    std::function<void()> call;
  };

  static void Resume(detail::RoutineState& state);
  void RunTimedCalls();
  void RunRoutines();

  std::vector<std::shared_ptr<detail::RoutineState>> routines_;
  std::vector<TimedCall> calls_;
};

}  // namespace engine
