#pragma once

#include "engine/scene/component.h"
#include "engine/scene/template.h"

namespace engine {
class Collider;
}

namespace game {

class Coin;
class DestroyDoor;
class Player;

/// The spot at which a barrier is mended; it faces the barrier. Its object is active only while it needs repair.
class DoorFixer : public engine::Component {
 public:
  engine::Ref<game::DestroyDoor> DestroyDoor;
  engine::Template<Coin> board;

  /// Where the repairman stands.
  engine::Vec3 WorkSpot() const;

 private:
  void WhenEntered(engine::Collider& other) override;
  void WhenExited(engine::Collider& other) override;
  bool NeedsRepair() const;
  engine::Routine SetBoard(engine::Ref<Player> player);

  engine::RoutineHandle SetBoardCor;
};

}  // namespace game
