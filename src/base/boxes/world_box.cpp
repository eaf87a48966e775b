/*
 * Fills a bar while the hero stands in the trigger, and calls `OpenReward` when it is full. Supply
 * boxes lead from there through an optional advert to a timed routine that lifts the lid, throws
 * the contents and hides the box. Hiding also resets the bar and the open flag, so the same box
 * can be used again.
 */
#include "base/boxes/world_box.h"

#include <string>
#include <string_view>

#include "base/pickups/pick_up_token.h"
#include "core/helpers/showing.h"
#include "engine/scene/clock.h"
#include "engine/scene/template.h"
#include "engine/ui/image.h"
#include "screens/tutorial/tutor.h"
#include "screens/tutorial/tutor_step.h"
#include "services/adverts/ads_helper.h"

namespace game {
namespace {

using engine::Chance;
using engine::Clock;
using engine::Routine;
using engine::Vec3;

constexpr float kOpenSeconds = 3;
constexpr Vec3 kMouthOffset{-0.5F, 2, 0};
constexpr int kLeastPower = 200;
constexpr int kMostPower = 300;

}  // namespace

void WorldBox::StartFill() {
  // Someone who enters during the settling steps sets this flag, which blocks filling until
  // `FinishFill` clears it.
  if (settlingSteps > 0) waitsForStep = true;
  if (!IsOpen && !waitsForStep && !fillCor.IsRunning()) fillCor = StartRoutine(Fill());
}

void WorldBox::FinishFill() {
  waitsForStep = false;
  // An open box keeps its full bar until it is put away.
  if (!IsOpen) ResetFill();
}

// The triggers meet what they overlap after the first step's simulation, which comes after this hook.
void WorldBox::WhenEnabled() { settlingSteps = 2; }

void WorldBox::EachPhysicsStep() {
  if (settlingSteps > 0) --settlingSteps;
}

void WorldBox::ResetFill() {
  fillCor.Stop();
  fill->fill = 0;
}

Routine WorldBox::Fill() {
  while (fill->fill < 1) {
    // Adding the frame time fills the bar from 0 to 1 in one second.
    fill->fill += Clock::Delta();
    co_await engine::NextFrame{};
  }
  OpenReward();
}

void WorldBox::Open() {
  ShowState(animator, kOpen);
  IsOpen = true;
}

void WorldBox::TutorAfter(float seconds) {
  // The tutorial step is checked now, but completed only after the delay.
  if (game::Tutor::IsAt(TutorStep::OpenFirstBox)) CallLater(seconds, [this] { Tutor(); });
}

void WorldBox::Tutor() const { game::Tutor::Complete(TutorStep::OpenFirstBox); }

void SupplyBox::OpenForAdvert(std::string_view placement) {
  AdsHelper::Instance->OfferRewarded(std::string(placement), *this,
                                     [this](bool earned) { earned ? WhenGranted() : PutAway(); });
}

Routine SupplyBox::Opened() {
  Open();
  co_await engine::Seconds{kLidSeconds};
  ThrowRewards();
  co_await engine::Seconds{kOpenSeconds};
  PutAway();
}

void SupplyBox::PutAway() {
  ResetFill();
  ShowState(animator, kShut);
  IsOpen = false;
  SetActive(false);
}

Vec3 SupplyBox::Mouth() const { return Position() + kMouthOffset; }

void SupplyBox::Scatter(const engine::Template<PickUpToken>& token, int amount, int count) const {
  if (amount <= 0) return;
  for (int i = 0; i < count; ++i) {
    // The remainder goes to the first tokens, one each, so that nothing is lost. An amount of 32
    // over 30 tokens makes two worth 2 and 28 worth 1.
    const int worth = amount / count + (i < amount % count ? 1 : 0);
    token.Spawn(Mouth()).Drop(worth, Chance().Range(kLeastPower, kMostPower));
  }
}

}  // namespace game
