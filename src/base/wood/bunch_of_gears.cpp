/*
 * Hands out a pile's gears one token per hit, counting down from the size of its list. The hit
 * that brings the count to 0 records the pile as gone in the save and starts the shrinking that
 * ends in its removal. A pile already recorded is removed as soon as it starts.
 */
#include "base/wood/bunch_of_gears.h"

#include <algorithm>

#include "base/pickups/flying_tokens.h"
#include "core/audio/sound_collection.h"
#include "core/audio/sound_manager.h"
#include "core/helpers/showing.h"
#include "core/save/sls.h"
#include "engine/platform/device.h"
#include "engine/scene/clock.h"

namespace game {
namespace {

using engine::Clock;
using engine::Object;
using engine::Routine;
using engine::Vec3;

constexpr float kShrinkSeconds = 1;

// It leaves upward before it goes, so that the sensors that list it hear an exit.
constexpr float kExitHeight = 1000;
constexpr float kExitSeconds = 0.3F;

}  // namespace

void BunchOfGears::WhenStarted() {
  resourses = static_cast<int>(gears.size());
  if (SLS::Data().Game.ExtraResours.at(index)) Vanish();
}

bool BunchOfGears::Bit(int damag, Vec3 /*sPos*/, Object& /*transform*/) {
  // Hits that land during the shrinking give no token and start no second shrink.
  if (IsDestroy) return true;
  resourses = std::max(resourses - damag, 0);
  PlaySound(SoundCollection::gear);
  engine::Haptics::Pulse(engine::HapticPulse::kLight);

  // The lowered count is the index: with five gears and a damage of 1, the first hit takes gear 4
  // and the fifth takes gear 0.
  Object& taken = *gears.at(resourses);
  gear.Spawn(taken.Position(), taken.Rotation()).Move(cost, true);
  taken.SetActive(false);
  if (resourses > 0) {
    SetPlaying(spark, true);
    return false;
  }

  IsDestroy = true;
  SLS::Data().Game.ExtraResours.at(index) = true;
  // Saved before the animation, so that quitting during it does not bring the pile back.
  SLS::Save();
  StartRoutine(StartScale());
  return true;
}

Routine BunchOfGears::StartScale() {
  for (float t = 0; t < 1; t += Clock::Delta() / kShrinkSeconds) {
    Owner().SetLocalScale(1 - t);
    co_await engine::NextFrame{};
  }
  Vanish();
}

void BunchOfGears::Vanish() const {
  Owner().SetPosition({Position().x, kExitHeight, Position().z});
  Owner().Destroy(kExitSeconds);
}

}  // namespace game
