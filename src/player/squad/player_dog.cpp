/*
 * Ties the dog's place in the squad to the SaveDog record. On start, a dog that was saved before
 * has its cage opened and joins at once; otherwise the alarm is shown and the tutorial points at
 * it until SaveDog is called. Both ways lead through JoinSquad.
 */
#include "player/squad/player_dog.h"

#include "base/captives/cage.h"
#include "base/food/kitchen.h"
#include "core/helpers/ref_list.h"
#include "core/helpers/showing.h"
#include "core/level/game_scene.h"
#include "core/save/records.h"
#include "core/save/sls.h"
#include "engine/navigation/agent.h"
#include "engine/physics/collider.h"
#include "player/character_state.h"
#include "player/hero/player.h"
#include "player/squad/squad_member.h"
#include "player/targeting.h"
#include "screens/tutorial/tutor.h"
#include "services/analytics/analytics_helper.h"

namespace game {
namespace {

constexpr float kHouseRange = 10000;

}  // namespace

void PlayerDog::WhenStarted() {
  // Must come first, as it sets the player whose DogPos is read next.
  SquadMember::WhenStarted();
  BasePos = player->DogPos;
  if (SLS::Data().Game.SaveDog.Value()) {
    OpenCage(destroyObjects);
    Owner().SetPosition(BasePos->Position());
    JoinSquad();
  } else {
    SetShown(alarm, true);
    Tutor::PointAt(&Owner());
  }
  Agent->SetEnabled(true);
}

void PlayerDog::SaveDog() {
  JoinSquad();
  SLS::Data().Game.SaveDog.Set(true);
  Tutor::PointAt(nullptr);
  ReportRescue("corn_farm", "save_dog");
  SetShown(alarm, false);
}

void PlayerDog::JoinSquad() {
  // States does nothing for Idle, the default state, so this is what sets the dog going.
  PlayerState = CharacterState::Run;
  if (auto* collider = Sibling<engine::Collider>()) collider->SetEnabled(true);
  // Keeps the dog from being listed twice.
  if (!Contains(player->Pocs, *this)) player->Pocs.emplace_back(this);
}

void PlayerDog::Dead() {
  SLS::Data().Game.MeleeCount.Add(-1);
  SquadMember::Dead();
}

const PlayerBonus& PlayerDog::SavedBonus() const { return SLS::Data().Game.DogBonus; }

// Unlike the base version, this doesn't switch to Die when nothing is found: MoveToKitchen gets
// null and asks again on the next frame.
EatingPlace* PlayerDog::FindKitchen() {
  return NearestOf(RunningLevel()->DogHouses, Position(), kHouseRange,
                   [this](const DogHouse& house) { return Agent->CanReach(house.WaitPoint->Position()); });
}

}  // namespace game
