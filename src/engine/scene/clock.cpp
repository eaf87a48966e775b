/*
 * Gives static access to the `ClockState` of the running engine, which `Engine::Frame` advances.
 * Each call looks the engine up anew, and so throws when none is running.
 */
#include "engine/scene/clock.h"

#include "engine/scene/clock_state.h"
#include "engine/scene/engine.h"

namespace engine {
namespace {

// Keeps the step above zero: `StepFraction` divides by it, and the physics loop uses up game time
// by subtracting it.
constexpr float kShortestStep = 0.001F;

}  // namespace

ClockState& ClockState::Current() { return *Engine::Current().clock_; }

float Clock::Delta() { return ClockState::Current().delta; }
float Clock::RealDelta() { return ClockState::Current().real_delta; }
double Clock::Now() { return ClockState::Current().now; }
double Clock::RealNow() { return ClockState::Current().real_now; }
std::uint64_t Clock::FrameCount() { return ClockState::Current().frame; }
float Clock::Scale() { return IsHeld() ? 0 : ClockState::Current().scale; }
void Clock::SetScale(float scale) { ClockState::Current().scale = std::max(0.0F, scale); }
void Clock::Hold(bool held) { ClockState::Current().held = held; }
bool Clock::IsHeld() { return ClockState::Current().held; }
float Clock::PhysicsStep() { return ClockState::Current().physics_step; }
void Clock::SetPhysicsStep(float seconds) { ClockState::Current().physics_step = std::max(kShortestStep, seconds); }
// With 0.015 s left over and a step of 0.02 s this is 0.75. The clamp also covers a remainder
// slightly below zero, which a step taken within the time tolerance can leave.
float Clock::StepFraction() { return Clamp01(static_cast<float>(ClockState::Current().unstepped) / PhysicsStep()); }
int Clock::TargetFrameRate() { return ClockState::Current().target_frame_rate; }
void Clock::SetTargetFrameRate(int frames_per_second) { ClockState::Current().target_frame_rate = frames_per_second; }

std::chrono::system_clock::time_point Clock::Wall() {
  const auto& start = Engine::Current().Options().virtual_start;
  if (!start) return std::chrono::system_clock::now();
  // Follows real time, so neither the scale nor a hold stops it.
  return *start + std::chrono::round<std::chrono::microseconds>(std::chrono::duration<double>(RealNow()));
}

Random& Chance() { return ClockState::Current().chance; }

}  // namespace engine
