/*
 * Carries loot through its life: it is thrown, settles, flies to the hero and is collected by
 * touch, after which the subclass decides what happens. The flight to the hero starts after a rest
 * or on the collect-everything call. Both flights are routines that set the position frame by
 * frame, and the pickUp flag separates them: touching the hero sets it, which makes the first
 * flight's loop stop so that Deliver's can take over.
 */
#include "base/pickups/pick_up_token.h"

#include "base/pickups/counter_flight.h"
#include "core/audio/sound_collection.h"
#include "core/audio/sound_manager.h"
#include "core/level/game_scene.h"
#include "core/level/layers.h"
#include "core/save/stored_value.h"
#include "engine/physics/body.h"
#include "engine/physics/collider.h"
#include "engine/platform/device.h"
#include "engine/scene/clock.h"
#include "engine/ui/text.h"
#include "player/hero/markers.h"
#include "player/hero/player.h"
#include "screens/hud/get_all_money.h"
#include "screens/hud/menu_ui.h"

namespace game {
namespace {

using engine::Chance;
using engine::Clock;
using engine::Ref;
using engine::Routine;
using engine::Vec3;

constexpr float kMaxTumble = 10;
constexpr float kSettleSeconds = 1;
constexpr float kEaseRate = 5;

}  // namespace

void PickUpToken::Drop(int c, int power) {
  cost = c;
  rb->AddForce(static_cast<float>(power) * engine::kUp);
  rb->AddTorque(Vec3{Chance().Range(-kMaxTumble, kMaxTumble), 0, Chance().Range(-kMaxTumble, kMaxTumble)});
  CallLater(kSettleSeconds, [this] { OnCollider(); });
}

void PickUpToken::OnCollider() const {
  rb->SetDrag(1);
  Owner().SetLayer(layers::kMoney);
}

void PickUpToken::WhenStarted() {
  if (habits_.heeds_call) Menu().GetAllMoney->PickUp.Add(this, &PickUpToken::MoveToPlayer);
  CallLater(habits_.rest_seconds, [this] { AutoPickup(); });
}

void PickUpToken::WhenDisabled() {
  // Undoes the subscription from WhenStarted, so that the event does not call a disabled token.
  if (MenuUI::Instance) Menu().GetAllMoney->PickUp.Remove(this, &PickUpToken::MoveToPlayer);
}

void PickUpToken::AutoPickup() {
  if (!move.IsSet()) MoveToPlayer();
}

void PickUpToken::MoveToPlayer() { move = StartRoutine(MoveToPlayerCor()); }

Routine PickUpToken::MoveToPlayerCor() {
  const Ref<Player> hero = Hero();
  while (hero && !pickUp) {
    if (habits_.eases_in) {
      // Covers a share of what is left: at 0.02 seconds a frame that is a tenth, so the speed
      // falls with the distance.
      Owner().SetPosition(engine::Lerp(Position(), hero->Position(), kEaseRate * Clock::Delta()));
    } else {
      FlyToward(Owner(), hero->Position());
    }
    co_await engine::NextFrame{};
  }
}

void PickUpToken::WhenEntered(engine::Collider& other) {
  // Only the first touch counts; without the flag a second one would collect the token again.
  if (pickUp || !other.Sibling<PickUpPlayer>()) return;
  SoundManager::Instance->PlayFirstFree(
      {SoundCollection::Money_PickUp, SoundCollection::Money_PickUpVariant, SoundCollection::Money_PickUpVariantTwo});
  GatedPulse(engine::HapticPulse::kLight);
  pickUp = true;
  rb->SetKinematic(true);
  colliderNoTriger->SetTrigger(true);
  WhenCollected();
}

// The routine keeps the stock's address across frames, so the stock has to outlive the flight.
void PickUpToken::Deliver(Ref<engine::Text> label, StoredValue<int>& stock) { StartRoutine(MoveToUI(label, &stock)); }

Routine PickUpToken::MoveToUI(Ref<engine::Text> label, StoredValue<int>* stock) {
  while (!FlyToCounter(Owner(), *label)) co_await engine::NextFrame{};
  stock->Add(cost);
  RemoveArrived(Owner());
}

}  // namespace game
