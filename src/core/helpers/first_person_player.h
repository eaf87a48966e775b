/*
 * Splits a joystick-driven character into a component, which holds the speeds and parts, and
 * states that act on them. The component reaches its running state through `IFPSMovable`, so
 * another way of moving can be added as a state without touching the physics step.
 */
#pragma once

#include "core/game/game_element.h"
#include "core/helpers/local_state.h"

namespace engine {
class CharacterMover;
class Joystick;
}  // namespace engine

namespace game {

class FirstPersonPlayer;

class IFPSMovable {
 public:
  virtual ~IFPSMovable() = default;

  virtual void Move() = 0;
  virtual void Rotate() = 0;
  virtual void Fall() = 0;
};

class FPSBaseState : public ISubState, public ISubStateWithParams {
 public:
  void OnStart() override {}
  void OnEnd() override {}

  /// Takes the player from "PlayerLink".
  void SetParametrs(const Parameters& stateParams) override;

 protected:
  // Filled by `SetParametrs`, which the state machine calls before `OnStart`. The moves rely on
  // it.
  engine::Ref<FirstPersonPlayer> Player;
};

class FPSMoveState : public FPSBaseState, public IFPSMovable {
 public:
  std::string ToString() const override { return "FPSMoveState"; }
  void Move() override;
  void Rotate() override;
  void Fall() override;
};

/// Walks and turns by the joystick, once it is initialised.
class FirstPersonPlayer : public GameElement {
 public:
  // Distance per second at a stick value of 1.
  float MoveSpeed = 1;
  float ViewSpeed = 1;  // Degrees in each physics step.
  float GravitySpeed = 1;
  // Must be set before the first physics step after `Init`, which does not fetch it.
  engine::Ref<engine::CharacterMover> characterController;
  engine::Ref<engine::Object> Head;
  engine::Ref<engine::Joystick> Joystick;
  LocalState<FPSBaseState> PlayerState;

  void Init() override;

 private:
  void EachPhysicsStep() override;
};

}  // namespace game
