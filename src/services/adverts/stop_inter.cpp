/*
 * Adds up game time and requests an interstitial at 40 s; a pointer that is down, or the request
 * itself, restarts the count.
 */
#include "services/adverts/stop_inter.h"

#include "engine/platform/pointer.h"
#include "engine/scene/clock.h"
#include "services/adverts/ads_helper.h"

namespace game {

namespace {

constexpr float kIdleSeconds = 40;

}  // namespace

void StopInter::EachFrame() {
  stopTime += engine::Clock::Delta();
  if (stopTime >= kIdleSeconds) {
    AdsHelper::Instance->ShowInterstitial("StopOnPlace");
    stopTime = 0;
  }
  if (engine::Pointer::IsDown()) stopTime = 0;
}

}  // namespace game
