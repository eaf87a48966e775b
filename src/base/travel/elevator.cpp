/*
 * Runs the two ways between the base and the mine. While the elevator's image shows, the hero's
 * entry throws in the parts he carries; once no icon is left for a next part, the image hides and
 * entry opens the travel screen unless the rest countdown is running. A wave's start stops a
 * delivery and hides the screens. The lift has no such conditions and opens its screen as soon as
 * the hero steps in. Both tell their pad whether he stands on it.
 */
#include "base/travel/elevator.h"

#include <fmt/core.h>
#include <iterator>
#include <string>

#include "base/buildings/walk_in_pad.h"
#include "base/pickups/coin.h"
#include "core/game/game_c.h"
#include "core/helpers/debug_output.h"
#include "core/helpers/showing.h"
#include "core/level/game_scene.h"
#include "core/save/sls.h"
#include "engine/math/math.h"
#include "engine/physics/collider.h"
#include "engine/ui/image.h"
#include "engine/ui/text.h"
#include "player/hero/footprint.h"
#include "player/hero/player.h"
#include "player/hero/player_body.h"
#include "screens/hud/menu_ui.h"
#include "screens/travel/go_panels.h"
#include "screens/travel/journey.h"
#include "screens/travel/vehicle_screens.h"
#include "services/clock/game_event_status.h"

namespace game {
namespace {

using engine::Routine;

constexpr int kRestSeconds = 300;
constexpr float kPartFlightSeconds = 1;

// The elevator's parts follow the train's in the saved lists, so its part 0 sits at index
// kTrainPartCount.
bool IsFound(int part) { return SLS::Data().Game.TrainParts[journey::kTrainPartCount + part]; }

bool IsInstalled(int part) { return SLS::Data().Game.PartsInTrain[journey::kTrainPartCount + part]; }

}  // namespace

void Elevator::WhenStarted() {
  UpduteTrain();
  UpduteIcon();
  GameScene::StartWaveAction.Add(this, &Elevator::WithdrawOffer);
  if (GameC::Instance->isDead) StartTimer();
}

int Elevator::EventTimeSeconds() const { return engine::HoursToSeconds(EventTime); }

void Elevator::UpduteTrain() const {
  for (int part = 0; part < journey::kElevatorPartCount && part + 1 < std::ssize(parts); ++part) {
    if (IsInstalled(part)) SetShown(parts[part + 1], true);
  }
}

// An installed part overwrites the icon of those before it, so the highest one decides: with parts
// 0 and 1 installed the image shows icons[2]. Past the last icon it is hidden, which WhenEntered
// reads as nothing left to deliver.
void Elevator::UpduteIcon() const {
  for (int part = 0; part < journey::kElevatorPartCount; ++part) {
    if (!IsFound(part)) continue;
    if (!IsInstalled(part)) {
      SetShown(alarm, true);
    } else if (part + 1 < std::ssize(icons)) {
      image->sprite = icons[part + 1];
    } else {
      image->SetActive(false);
    }
  }
}

void Elevator::StartTimer() {
  _timeLeft = kRestSeconds;
  StartRoutine(DoTimer());
}

Routine Elevator::DoTimer() {
  GameEventStatus = game::GameEventStatus::TimerStarted;
  timer->SetActive(true);
  for (; _timeLeft > 0; --_timeLeft) {
    timer->text = GetTimeString(false);
    co_await engine::Seconds{1};
  }
  GameEventStatus = game::GameEventStatus::Finished;
  // Stays set until the countdown is over, and WhenStarted begins a full countdown whenever it
  // finds it set.
  GameC::Instance->isDead = false;
  timer->SetActive(false);
}

std::string Elevator::GetTimeString(bool /*fullFormat*/) const { return CountdownText(_timeLeft); }

void Elevator::WhenEntered(engine::Collider& other) {
  if (!Footprint::BodyOf(other) || InBattle() || move) return;
  if (image->Owner().IsActiveSelf()) {
    delivery_ = StartRoutine(MoveToTrain());
  } else if (GameEventStatus == game::GameEventStatus::Finished) {
    Menu().ElevatorUI->Show();
  }
  SetShown(alarm, false);
  UpduteTrain();
  WalkInPad& pad = WalkInPad::Of(Owner());
  pad.SetHeroOn(true);
  pad.Watch({*Menu().ElevatorUI, *Menu().ElevatorUI->MoveToMine});
}

void Elevator::WhenExited(engine::Collider& other) {
  if (!Footprint::BodyOf(other) || move) return;
  if (auto* pad = Sibling<WalkInPad>()) pad->SetHeroOn(false);
  // A delivery left running would open the screen after he has gone.
  delivery_.Stop();
  UpduteTrain();
  UpduteIcon();
}

void Elevator::WithdrawOffer() {
  // Stopped before the screens are hidden, or the delivery could show one again a moment later.
  delivery_.Stop();
  Menu().ElevatorUI->Hide();
  Menu().ElevatorUI->MoveToMine->Hide();
}

Routine Elevator::MoveToTrain() {
  bool thrown = false;
  for (int part = 0; part < journey::kElevatorPartCount; ++part) {
    if (!journey::IsCarried(journey::kTrainPartCount + part)) continue;
    DebugPell::Massage(fmt::format("drop parts {}", part));
    ThrowPart(dropParts.at(part), player->Position(), Owner());
    thrown = true;
  }
  // With nothing to throw there is no flight to wait for, so the screen opens at once.
  if (!thrown) Menu().ElevatorUI->Show();
  co_await engine::Seconds{kPartFlightSeconds};
  Menu().ElevatorUI->Show();
  UpduteIcon();
}

void Lift::WhenEntered(engine::Collider& other) {
  if (!Footprint::BodyOf(other)) return;
  Menu().LiftUI->Show();
  WalkInPad& pad = WalkInPad::Of(Owner());
  pad.SetHeroOn(true);
  pad.Watch({*Menu().LiftUI});
}

void Lift::WhenExited(engine::Collider& other) {
  if (!Footprint::BodyOf(other)) return;
  if (auto* pad = Sibling<WalkInPad>()) pad->SetHeroOn(false);
}

}  // namespace game
