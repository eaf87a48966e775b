/*
 * Owns one engine at a time and steps it by hand. The folder, the seed and the wall time live
 * outside the engine: StopEngine keeps the clock and StartEngine hands it on, so the next engine
 * continues from there. The kept log also outlasts a restart.
 */
#include "support/harness.h"

#include <cstdlib>
#include <utility>

#include "engine/platform/log.h"
#include "engine/scene/clock.h"
#include "engine/scene/scenes.h"

namespace support {
namespace {

constexpr std::size_t kLinesKept = 4000;
constexpr std::chrono::sys_days kFirstDay = std::chrono::year{2030} / 1 / 1;

std::filesystem::path MakeTemporaryFolder() {
  // mkdtemp fills in the six X's in place, which makes this the folder's real name.
  std::string pattern = std::filesystem::temp_directory_path() / "ferrowick-XXXXXX";
  if (!mkdtemp(pattern.data())) throw std::runtime_error("cannot make a temporary folder");
  return pattern;
}

// Rounded, as 0.025 is inexact in binary: 5 seconds make 200 frames.
int FramesIn(float seconds) { return static_cast<int>(std::lround(seconds / Harness::kFrameSeconds)); }

}  // namespace

Harness::Harness(std::filesystem::path data_dir, std::uint64_t seed)
    : data_dir_(std::move(data_dir)), temporary_(data_dir_.empty()), seed_(seed), wall_(kFirstDay) {
  if (temporary_) data_dir_ = MakeTemporaryFolder();
  engine::Log::SetSink([this](engine::Severity severity, std::string_view text) {
    // At 8000 lines the older half goes in one move, which keeps the costly shifting rare.
    if (lines_.size() == 2 * kLinesKept) lines_.erase(lines_.begin(), lines_.begin() + kLinesKept);
    lines_.emplace_back(text);
    if (severity == engine::Severity::kError) errors_.emplace_back(text);
  });
  StartEngine();
}

Harness::~Harness() {
  StopEngine();
  // The sink captures this, so it must not outlive the harness. It goes after the engine, whose
  // last lines are still kept.
  engine::Log::SetSink(nullptr);
  std::error_code ignored;
  if (temporary_) std::filesystem::remove_all(data_dir_, ignored);
}

void Harness::RestartEngine() {
  StopEngine();
  // A new seed, so the next engine does not repeat the same random numbers.
  ++seed_;
  StartEngine();
}

void Harness::Step(int frames, float frame_seconds) {
  for (int i = 0; i < frames; ++i) engine_->Frame(frame_seconds);
}

void Harness::RunFor(float seconds) { Step(FramesIn(seconds)); }

bool Harness::RunUntil(const std::function<bool()>& condition, float seconds) {
  for (int left = FramesIn(seconds); left > 0 && !condition(); --left) Step();
  // Asked once more, because the last step may have fulfilled it.
  return condition();
}

engine::Object& Harness::Make(engine::Builder build) {
  return engine::Template<>("Object", std::move(build)).SpawnUnder(engine::Scenes::ActiveRoot());
}

bool Harness::Logged(std::string_view fragment) const {
  return std::ranges::any_of(lines_, [&](const std::string& line) { return line.find(fragment) != std::string::npos; });
}

std::vector<std::string> Harness::TakeErrors() { return std::exchange(errors_, {}); }

void Harness::StopEngine() {
  if (!engine_) return;
  engine_->Quit();
  wall_ = engine::Clock::Wall();
  engine_.reset();
}

void Harness::StartEngine() {
  engine_ = std::make_unique<engine::Engine>(
      engine::EngineOptions{.data_dir = data_dir_, .seed = seed_, .virtual_start = wall_});
}

}  // namespace support
