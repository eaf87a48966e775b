/*
 * Drives a character by a joystick through a state machine of its own. `Init` fetches the stick
 * and starts the move state with a link back to the player, and from then on each physics step
 * lets the running state turn, move and drop the character. A state that is not an `IFPSMovable`
 * leaves it still.
 */
#include "core/helpers/first_person_player.h"

#include "core/input/input_controller.h"
#include "engine/physics/character_mover.h"
#include "engine/platform/log.h"
#include "engine/scene/clock.h"
#include "engine/ui/joystick.h"

namespace game {
namespace {

constexpr const char* kPlayerLink = "PlayerLink";

engine::Vec2 StickOf(const FirstPersonPlayer& player) {
  return player.Joystick ? player.Joystick->Direction() : engine::Vec2();
}

}  // namespace

void FPSBaseState::SetParametrs(const Parameters& stateParams) {
  const auto link = stateParams.find(kPlayerLink);
  if (link == stateParams.end()) return;
  // The pointer form of the cast gives null instead of throwing, so a value of another type clears
  // the player.
  const auto* player = std::any_cast<engine::Ref<FirstPersonPlayer>>(&link->second);
  Player = player ? *player : nullptr;
}

void FPSMoveState::Move() {
  // A stick at 0.5, a speed of 4 and a step of 0.02 seconds give a distance of 0.04.
  const float distance = StickOf(*Player).y * Player->MoveSpeed * engine::Clock::PhysicsStep();
  Player->characterController->Move(Player->Owner().Forward() * distance);
}

void FPSMoveState::Rotate() { Player->Owner().Rotate(engine::kUp, StickOf(*Player).x * Player->ViewSpeed); }

void FPSMoveState::Fall() {
  if (Player->characterController->IsGrounded()) return;
  // The fall has a constant speed and does not accelerate.
  Player->characterController->Move(-engine::kUp * Player->GravitySpeed * engine::Clock::PhysicsStep());
}

void FirstPersonPlayer::Init() {
  GameElement::Init();
  Joystick = InputController::Instance->Joystick;
  if (!Joystick) engine::Log::Error("Set Joystick in ImputController");
  PlayerState = LocalState<FPSBaseState>(Parameters{{kPlayerLink, engine::Ref(this)}});
  PlayerState.Start<FPSMoveState>();
}

void FirstPersonPlayer::EachPhysicsStep() {
  const auto state = PlayerState.GetInterface<IFPSMovable>();
  if (!isInited || !state) return;
  // Turning comes first, so that the move follows the new heading.
  state->Rotate();
  state->Move();
  state->Fall();
}

}  // namespace game
