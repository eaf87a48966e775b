/*
 * Reveals a chain link by link: a finished segment shows the next one, then grows its own model to
 * full size after a short delay.
 */
#include "base/buildings/chain_segment.h"

#include "base/buildings/building.h"
#include "engine/scene/clock.h"
#include "services/adverts/ads_helper.h"

namespace game {
namespace {

using engine::Clock;
using engine::Routine;

constexpr float kGrowthDelay = 1;
constexpr float kGrowthSeconds = 0.25F;

}  // namespace

void ChainSegment::LoadSegment(Preset preset) {
  // The full scale is noted before `GrowIn` can shrink the model.
  StartLocalScale = Model().LocalScale();
  Load(preset);
  if (!IsBuild && !dontHide) SetActive(false);
}

void ChainSegment::ShowFinished() {
  Building::ShowFinished();
  Model().SetActive(true);
  if (!nextShow) return;
  // The flag keeps the next segment from hiding itself if it loads after this one.
  nextShow->dontHide = true;
  nextShow->SetActive(true);
}

void ChainSegment::Complete() {
  RequestInterstitial("build");
  Finish();
  StartRoutine(GrowIn());
}

Routine ChainSegment::GrowIn() {
  Model().SetLocalScale(engine::kZero);
  co_await engine::Seconds{kGrowthDelay};
  for (float t = 0; t < 1; t += Clock::Delta() / kGrowthSeconds) {
    Model().SetLocalScale(StartLocalScale * t);
    co_await engine::NextFrame{};
  }
  // The loop stops before showing a `t` of 1, so the full scale is set here.
  Model().SetLocalScale(StartLocalScale);
  WhenGrown();
}

}  // namespace game
