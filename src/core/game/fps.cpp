/*
 * Switches between a sparing and a full setting of picture quality and physics step. Systems up to
 * `kNewestSlowSystem` stay on the sparing one for good. On newer ones `EachFrame` counts frames,
 * and `Govern` reads and clears the count every real second.
 */
#include "core/game/fps.h"

#include "engine/graphics/quality.h"
#include "engine/platform/device.h"
#include "engine/scene/clock.h"

namespace game {

namespace {

constexpr int kNewestSlowSystem = 28;
constexpr float kFewestFrames = 19;  // In a second.
constexpr float kShortStep = 0.02F;
constexpr float kLongStep = 0.04F;

void SetSparing(bool sparing) {
  engine::Quality::SetLevel(sparing ? engine::Quality::kLowest : engine::Quality::kHighest);
  engine::Clock::SetPhysicsStep(sparing ? kLongStep : kShortStep);
}

}  // namespace

int FPS::getSDKInt() { return engine::Device::SystemLevel(); }

void FPS::Init() {
  sdk = getSDKInt();
  if (sdk <= kNewestSlowSystem) {
    SetSparing(true);
  } else {
    StartRoutine(Govern());
  }
}

void FPS::EachFrame() {
  if (sdk > kNewestSlowSystem) ++FPSValue;
}

engine::Routine FPS::Govern() {
  for (;;) {
    co_await engine::RealSeconds{1};
    // 18 frames in the past second choose the sparing setting, 19 the full one, so quality returns
    // as soon as the count recovers.
    SetSparing(FPSValue < kFewestFrames);
    FPSValue = 0;
  }
}

}  // namespace game
