#pragma once

#include <chrono>
#include <filesystem>
#include <memory>
#include <optional>
#include <vector>

namespace engine {

class Stage;
struct ClockState;

/// A service of the engine that takes part in the frame. Each phase has one user, so their order does not matter.
class System {
 public:
  virtual ~System() = default;

  /// Before anything else: deliver the pointer and whatever came from outside.
  virtual void BeginFrame() {}

  /// Around the physics steps of a frame, also when there is none; `Step` follows each round of step hooks.
  virtual void BeginSteps() {}
  virtual void Step() {}
  virtual void EndSteps() {}

  /// After the frame hooks and routines, before the late pass, in this order.
  virtual void Navigate() {}
  virtual void Animate() {}
  virtual void Emit() {}

  /// After the frame's destructions.
  virtual void EndFrame() {}
};

struct EngineOptions {
  /// Where the preferences and other files of the player live.
  std::filesystem::path data_dir;

  /// Empty for the folder `assets` beside the program.
  std::filesystem::path assets_dir;

  std::uint64_t seed = 1;

  /// Set for a virtual clock, whose wall time starts here and moves with the frames.
  std::optional<std::chrono::system_clock::time_point> virtual_start;
};

/// Owns the scenes, the clock and the systems. One exists at a time, and the static services speak to it.
class Engine {
 public:
  explicit Engine(EngineOptions options);
  Engine(const Engine&) = delete;
  Engine& operator=(const Engine&) = delete;

  /// Destroys every scene, with its hooks, and then the systems.
  ~Engine();

  static Engine& Current();

  const EngineOptions& Options() const { return options_; }
  bool HasVirtualClock() const { return options_.virtual_start.has_value(); }

  /// Runs one frame that covers `real_seconds`, all but the drawing.
  void Frame(float real_seconds);

  void LoseFocus();

  /// Runs the quit hooks.
  void Quit();

  /// The system of that type, made on first use.
  template <class T>
  T& Use() {
    static const std::size_t index = NextSystemIndex();
    System* system = index < by_type_.size() ? by_type_[index] : nullptr;
    return static_cast<T&>(system ? *system : Install(index, std::make_unique<T>()));
  }

 private:
  friend class Stage;
  friend struct ClockState;

  static std::size_t NextSystemIndex();
  System& Install(std::size_t index, std::unique_ptr<System> system);
  void RunSystems(void (System::*phase)());
  void RunPhysicsSteps();

  EngineOptions options_;
  std::unique_ptr<ClockState> clock_;
  std::vector<std::unique_ptr<System>> systems_;
  std::vector<System*> by_type_;
  std::unique_ptr<Stage> stage_;
};

}  // namespace engine
