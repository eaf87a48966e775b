#pragma once

#include <cstdint>

#include "engine/math/random.h"

namespace engine {

/// What `Clock` and `Chance` read, and the frame advances.
struct ClockState {
  static ClockState& Current();

  Random chance;
  std::uint64_t frame = 0;
  double now = 0;
  double real_now = 0;
  double unstepped = 0;  // Game time that no physics step has covered yet.
  float delta = 0;
  float real_delta = 0;
  float scale = 1;
  bool held = false;
  float physics_step = 0.02F;
  int target_frame_rate = 60;
};

}  // namespace engine
