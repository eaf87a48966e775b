#pragma once

#include <coroutine>
#include <exception>
#include <memory>
#include <utility>

namespace engine {

namespace detail {
struct RoutineState;
}

/// Names a started routine. It stays set after the routine has ended, until its holder clears it.
class RoutineHandle {
 public:
  RoutineHandle() = default;
  explicit RoutineHandle(std::shared_ptr<detail::RoutineState> state) : state_(std::move(state)) {}

  bool IsSet() const { return state_ != nullptr; }
  bool IsRunning() const;

  /// Ends the routine, if it runs, and clears the handle. A routine that stops itself runs on to its next wait.
  void Stop();

  /// Forgets the routine and lets it run on.
  void Clear() { state_.reset(); }

 private:
  std::shared_ptr<detail::RoutineState> state_;
};

/// The waits of a routine. None of them ends in the frame in which it began.
struct NextFrame {};
struct Seconds {
  float seconds;  // Of game time.
};
struct RealSeconds {
  float seconds;
};
struct EndOf {
  const RoutineHandle& routine;  // Must be a named handle, not a temporary.
};

/// A coroutine that a component runs with `StartRoutine`.
///
/// g++ 12 miscompiles `co_await` inside a condition and beside temporaries that own something. So `co_await` is
/// always a statement of its own on one of the waits above, and a routine is a named function that takes its
/// arguments by value (a `Ref` for anything that can be destroyed), never a capturing lambda.
class [[nodiscard]] Routine {
 public:
  struct promise_type {
    Routine get_return_object() { return Routine(std::coroutine_handle<promise_type>::from_promise(*this)); }
    std::suspend_always initial_suspend() noexcept { return {}; }
    std::suspend_always final_suspend() noexcept { return {}; }
    void return_void() {}
    void unhandled_exception() { failure = std::current_exception(); }

    std::suspend_always await_transform(NextFrame wait);
    std::suspend_always await_transform(Seconds wait);
    std::suspend_always await_transform(RealSeconds wait);
    std::suspend_always await_transform(EndOf wait);

    detail::RoutineState* state = nullptr;
    std::exception_ptr failure;
  };

  Routine() = default;
  Routine(Routine&& other) noexcept : frame_(std::exchange(other.frame_, {})) {}
  Routine& operator=(Routine&& other) noexcept {
    std::swap(frame_, other.frame_);
    return *this;
  }
  ~Routine() {
    if (frame_) frame_.destroy();
  }

 private:
  friend class Scheduler;

  explicit Routine(std::coroutine_handle<promise_type> frame) : frame_(frame) {}

  std::coroutine_handle<promise_type> frame_;
};

}  // namespace engine
