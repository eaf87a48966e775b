#pragma once

namespace game {

/// What a fighter, friend or foe, is busy with.
enum class CharacterState {
  Idle,
  Run,
  Fight,
  Die,
  RunToFermer,
  RunToBuilding,
  MoveToKitchen,
  Eating,
  Security,
  DestroyDoor
};

}  // namespace game
