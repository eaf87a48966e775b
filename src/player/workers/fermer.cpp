/*
 * Runs a farmer from his appearance to a hotel door or to his death. WhenStarted picks a hotel and
 * sends the agent to its door; touching a hotel's collider then hands him over to that house.
 * SetDamag ends the run instead and leaves a limp body for a few seconds. The tutorial may point
 * at him, and WhenDisabled clears that pointer whichever way he goes.
 */
#include "player/workers/fermer.h"

#include "base/buildings/fermer_house.h"
#include "core/audio/sound_collection.h"
#include "core/audio/sound_manager.h"
#include "core/helpers/showing.h"
#include "core/level/game_scene.h"
#include "engine/animation/animator.h"
#include "engine/navigation/agent.h"
#include "engine/physics/body.h"
#include "engine/physics/collider.h"
#include "engine/ui/button.h"
#include "engine/ui/text.h"
#include "player/character_state.h"
#include "player/hero/player.h"
#include "player/hero/player_body.h"
#include "player/targeting.h"
#include "screens/battle/start_wave_button.h"
#include "screens/hud/menu_ui.h"
#include "screens/tutorial/tutor.h"
#include "screens/tutorial/tutor_step.h"

namespace game {
namespace {

using engine::Object;

constexpr int kStanding = 0;
constexpr int kRunning = 1;
constexpr float kHouseRange = 5000;
constexpr float kCorpseSeconds = 3;

}  // namespace

void Fermer::WhenStarted() {
  if (Tutor::IsAt(TutorStep::BuildTransformatorThree)) {
    Tutor::PointAt(&Owner());
    Tutor::ShowGuide(true);
  }
  fermerHouse = FindHouse();
  // Without a hotel in the level he gets no destination and stays where he appeared.
  if (fermerHouse) MoveNewTarget(*fermerHouse->Door);
  PlaySound(SoundCollection::Help);
}

// Only built hotels of the current world with room compete for nearest. If none qualifies, the
// first in the list is returned even when it is full or unbuilt, so callers have to check for null
// only when the level lists no hotels.
FermerHouse* Fermer::FindHouse() const {
  const auto level = RunningLevel();
  if (level->FermerHouses.empty()) return nullptr;
  FermerHouse* nearest = NearestOf(level->FermerHouses, Position(), kHouseRange, [&level](const FermerHouse& house) {
    return house.IsBuild && !house.Full && house.World == level->World;
  });
  return nearest ? nearest : level->FermerHouses.front().Get();
}

void Fermer::MoveNewTarget(const Object& t) {
  agent->SetDestination(t.Position());
  ShowState(Animator, kRunning);
}

// He enters whichever hotel he touches, even if it is not the one in fermerHouse. The IsDead check
// keeps a corpse from being taken in.
void Fermer::WhenEntered(engine::Collider& other) {
  auto* house = other.Sibling<FermerHouse>();
  if (!house || IsDead) return;
  ShowState(Animator, kStanding);
  agent->Stop();
  house->ToHouse(Owner(), *this);
}

void Fermer::SetDamag(int /*damag*/) {
  IsDead = true;
  // Agent and animator go off first, since either would go on driving the body. Solid,
  // non-kinematic limbs then fall under physics.
  agent->SetEnabled(false);
  Animator->SetEnabled(false);
  for (const auto& limb : parts) {
    limb->Owner().Require<engine::Collider>().SetTrigger(false);
    limb->SetKinematic(false);
  }
  Owner().Destroy(kCorpseSeconds);
}

void Fermer::Heal(int hp) {
  curHp += static_cast<float>(hp);
  if (curHp >= Hp) PlayerState = CharacterState::Run;
  ShowHealth(curHp);
}

void Fermer::WhenDisabled() {
  const auto body = HeroBody();
  // Acts only while the tutorial still points at this farmer, so that another target is left
  // alone.
  if (!body || body->TutorTarget() != &Owner()) return;
  Tutor::PointAt(nullptr);
  SetShown(Menu().StartWaveButton->Hand, true);
}

}  // namespace game
