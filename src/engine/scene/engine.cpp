/*
 * Runs the frame in a fixed order: the clock moves first, and then systems, scene changes, physics
 * steps, hooks and destructions follow. The static pointer to the engine is set at the end of
 * construction and cleared after the stage and the systems are gone, so that their hooks and
 * destructors can still reach it. Systems are made on first use, run in that order and are
 * destroyed in reverse.
 */
#include "engine/scene/engine.h"

#include <stdexcept>

#include "engine/scene/clock_state.h"
#include "engine/scene/stage.h"

namespace engine {
namespace {

/// After a long stall the physics falls behind rather than make the next frame longer still.
constexpr int kMostStepsInAFrame = 16;

Engine* current_engine = nullptr;

}  // namespace

Engine::Engine(EngineOptions options)
    : options_(std::move(options)), clock_(std::make_unique<ClockState>()), stage_(std::make_unique<Stage>()) {
  if (current_engine) throw std::logic_error("an engine is running already");
  if (options_.assets_dir.empty()) {
    options_.assets_dir = std::filesystem::read_symlink("/proc/self/exe").parent_path() / "assets";
  }
  clock_->chance = Random(options_.seed);
  current_engine = this;
}

Engine::~Engine() {
  stage_->DestroyAll();
  // A system may rely on those that were made before it.
  while (!systems_.empty()) systems_.pop_back();
  stage_.reset();
  current_engine = nullptr;
}

Engine& Engine::Current() {
  if (!current_engine) throw std::logic_error("no engine is running");
  return *current_engine;
}

void Engine::Frame(float real_seconds) {
  ++clock_->frame;
  clock_->real_delta = real_seconds;
  clock_->real_now += real_seconds;
  clock_->delta = clock_->held ? 0 : real_seconds * clock_->scale;
  clock_->now += clock_->delta;
  stage_->MarkDoomed();

  RunSystems(&System::BeginFrame);
  stage_->ChangeScenes();
  RunPhysicsSteps();
  stage_->RunFrameHooks();
  stage_->Timers().RunDue();
  RunSystems(&System::Navigate);
  RunSystems(&System::Animate);
  RunSystems(&System::Emit);
  stage_->RunLateHooks();
  stage_->DestroyDue();
  RunSystems(&System::EndFrame);
  // Comes last, so that a halt is thrown only once the frame has run through.
  stage_->ThrowIfHalted();
}

void Engine::RunPhysicsSteps() {
  const float frame_delta = clock_->delta;
  // With the default step of 0.02 s the cap is 0.32 s: a frame of 1 s of game time runs 16 steps,
  // and the rest is dropped.
  clock_->unstepped = std::min<double>(clock_->unstepped + frame_delta, clock_->physics_step * kMostStepsInAFrame);
  RunSystems(&System::BeginSteps);
  // A frame without game time runs no step, whatever is left over. The tolerance admits a step
  // that rounding has left just short.
  while (frame_delta > 0 && clock_->unstepped + kTimeTolerance >= clock_->physics_step) {
    clock_->delta = clock_->physics_step;
    clock_->unstepped -= clock_->physics_step;
    stage_->RunStepHooks();
    RunSystems(&System::Step);
  }
  // The hooks saw the step as the delta; the rest of the frame needs its own value back.
  clock_->delta = frame_delta;
  RunSystems(&System::EndSteps);
}

void Engine::LoseFocus() { stage_->LoseFocus(); }

void Engine::Quit() { stage_->Quit(); }

std::size_t Engine::NextSystemIndex() {
  // Shared by all engines of the process, so a type keeps its index when a later engine starts.
  // `by_type_` can therefore have null gaps, which `Use` fills on demand.
  static std::size_t count = 0;
  return count++;
}

System& Engine::Install(std::size_t index, std::unique_ptr<System> system) {
  if (index >= by_type_.size()) by_type_.resize(index + 1);
  by_type_[index] = system.get();
  return *systems_.emplace_back(std::move(system));
}

void Engine::RunSystems(void (System::*phase)()) {
  // By index, since a phase may bring a new system into use.
  for (std::size_t i = 0; i < systems_.size(); ++i) (systems_[i].get()->*phase)();
}

}  // namespace engine
