/*
 * Decides what each kind of loot does once the hero has touched it. Coins, dynamite, boards and
 * gems fly to their label in the resource bar and are added to a saved stock. A train part climbs
 * with a routine of its own and adds to no stock, and a weapon is set on the hero at once.
 */
#include "base/pickups/pick_ups.h"

#include <cstddef>

#include "base/pickups/counter_flight.h"
#include "base/pickups/pick_up_token.h"
#include "base/travel/train.h"
#include "core/level/game_scene.h"
#include "core/save/sls.h"
#include "core/save/stored_value.h"
#include "engine/scene/clock.h"
#include "engine/ui/text.h"
#include "player/hero/player.h"
#include "screens/hud/coins_form.h"
#include "screens/hud/menu_ui.h"

namespace game {
namespace {

using engine::Clock;
using engine::Routine;
using engine::Vec3;

constexpr float kPartLingerSeconds = 0.5F;

const CoinsForm& Bar() { return *Menu().coinsUI; }

}  // namespace

void Money::WhenCollected() { Deliver(Bar().coinsCount, SLS::Data().Game.Coins); }

void Lighter::WhenCollected() { Deliver(Bar().lighterCount, SLS::Data().Game.Dinamit); }

void PickUpBoard::WhenCollected() { Deliver(Bar().logCount, SLS::Data().Game.Board); }

void Gem::WhenStarted() {
  PickUpToken::WhenStarted();
  // Detached, the light no longer turns with the gem; EachFrame carries it along and WhenCollected
  // has to destroy it.
  if (light) light->Detach();
}

void Gem::EachFrame() {
  if (light) light->SetPosition(Position());
}

void Gem::WhenCollected() {
  if (light) light->Destroy();
  Deliver(Bar().DiamondCount, Stock());
}

StoredValue<int>& Diamond::Stock() const { return SLS::Data().Game.Diamond; }

StoredValue<int>& PurchaseDiamond::Stock() const { return SLS::Data().Game.PurchaseDiamond; }

void TrainPart::Drop(int c, int power) {
  PickUpToken::Drop(c, power);
  // The enum's value is the index in the save, so reordering TrainPartType would mix up the parts
  // of existing saves.
  SLS::Data().Game.TrainParts.at(static_cast<std::size_t>(Type)) = true;
  SLS::Save();
}

void TrainPart::WhenCollected() {
  Menu().coinsUI->ShowQuestPart(static_cast<int>(Type));
  if (const auto train = RunningLevel()->Train) train->UpduteIcon();
  StartRoutine(ClimbToUI());
}

Routine TrainPart::ClimbToUI() {
  for (;;) {
    const Vec3 counter = CounterPoint(*Bar().coinsCount, Owner());
    if (engine::Distance(Position(), counter) <= kCounterReach) break;
    // The lift is a full unit a frame, not scaled by time, so without this check a part would
    // climb on while the clock stands still.
    if (Clock::Delta() > 0) Owner().SetPosition(Position() + engine::kUp);
    FlyToward(Owner(), counter);
    co_await engine::NextFrame{};
  }
  co_await engine::Seconds{kPartLingerSeconds};
  RemoveArrived(Owner());
}

void PickUpWeapon::WhenCollected() {
  Hero()->SetWeapon(type);
  Owner().Destroy();
}

}  // namespace game
