#pragma once

#include <chrono>
#include <cstdint>

#include "engine/math/random.h"

namespace engine {

/// The running engine's time, in seconds. Game time follows the time scale; real time does not.
class Clock {
 public:
  /// Game time that this frame covers. Inside a physics step, the step.
  static float Delta();
  static float RealDelta();

  /// Since the engine started.
  static double Now();
  static double RealNow();

  /// The date and time of day. Without a window it moves with the frames.
  static std::chrono::system_clock::time_point Wall();

  static std::uint64_t FrameCount();

  /// At 0 the frames go on, with no game time and no physics steps. A change counts from the next frame.
  static float Scale();
  static void SetScale(float scale);

  /// While held, game time stands whatever the scale is set to, and the scale reads 0. Releasing it leaves the
  /// scale as it was last set.
  static void Hold(bool held);
  static bool IsHeld();

  static float PhysicsStep();
  static void SetPhysicsStep(float seconds);

  /// How far game time has run past the last physics step, as a fraction of a step.
  static float StepFraction();

  static int TargetFrameRate();
  static void SetTargetFrameRate(int frames_per_second);
};

/// The one generator that the rules draw from, seeded when the engine starts.
Random& Chance();

}  // namespace engine
