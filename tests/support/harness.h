#pragma once

#include <filesystem>
#include <functional>
#include <memory>
#include <string>
#include <vector>

#include "engine/scene/engine.h"
#include "engine/scene/template.h"

namespace support {

/// An engine without a window, stepped frame by frame on a virtual clock, with its log kept for inspection.
/// The tests, the bot and the benchmarks all stand on it.
class Harness {
 public:
  static constexpr float kFrameSeconds = 0.025F;

  /// Without a folder it makes a temporary one and removes it at the end.
  explicit Harness(std::filesystem::path data_dir = {}, std::uint64_t seed = 1);
  Harness(const Harness&) = delete;
  Harness& operator=(const Harness&) = delete;
  virtual ~Harness();

  const std::filesystem::path& DataDir() const { return data_dir_; }

  /// Quits as closing the window would, and starts an empty engine on the same folder and wall clock.
  void RestartEngine();

  void Step(int frames = 1, float frame_seconds = kFrameSeconds);

  /// Steps through that much real time.
  void RunFor(float seconds);

  /// Steps until the condition holds; false if it still does not after that much real time.
  [[nodiscard]] bool RunUntil(const std::function<bool()>& condition, float seconds);

  // The pointer, in pixels from the lower left. Each of its actions takes one frame.

  void Press(engine::Vec2 point);
  void MovePointer(engine::Vec2 point);
  void Release();
  void Tap(engine::Vec2 point);
  void Drag(engine::Vec2 from, engine::Vec2 to);

  /// Taps the middle of a screen element. False, and no tap, when it is hidden, off the screen or covered there.
  [[nodiscard]] bool Click(const engine::Object& element);
  [[nodiscard]] bool Click(const engine::Component& element) { return Click(element.Owner()); }

  static engine::Vec2 MiddleOf(const engine::Object& element);
  static bool IsReachable(const engine::Object& element);

  /// Builds an object and puts it at the top of the active scene, as a template would.
  static engine::Object& Make(engine::Builder build);

  /// The latest lines of the log.
  const std::vector<std::string>& LogLines() const { return lines_; }
  bool Logged(std::string_view fragment) const;

  const std::vector<std::string>& Errors() const { return errors_; }

  /// Hands over the errors logged so far, for a test that expects them.
  std::vector<std::string> TakeErrors();

 protected:
  bool IsDataDirTemporary() const { return temporary_; }
  void StopEngine();

 private:
  void StartEngine();

  std::filesystem::path data_dir_;
  bool temporary_;
  std::uint64_t seed_;
  std::chrono::system_clock::time_point wall_;
  std::vector<std::string> lines_;
  std::vector<std::string> errors_;
  std::unique_ptr<engine::Engine> engine_;
};

}  // namespace support
