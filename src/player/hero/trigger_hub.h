#pragma once

#include "engine/scene/object.h"
#include "engine/scene/routine.h"
#include "player/hero/payer.h"

namespace game {

class PlayerBody;
class SawMill;
class UIForm;

/// What happens when the hero walks into a place or out of it: payments, repairs, screens, harvests and boxes.
class TriggerHub {
 public:
  explicit TriggerHub(PlayerBody& body) : body_(body), payer_(body) {}

  void Enter(engine::Object& place);
  void Leave(engine::Object& place);

 private:
  void EnterSawMill(SawMill& sawMill);
  void OpenScreens(engine::Object& place);
  engine::Routine WeaponChestUIShow(engine::Ref<engine::Object> place);
  /// Shuts a screen that `place` opened as soon as he is seen to walk off it, and brings it back if he steps on.
  static void WatchPad(engine::Object& place, UIForm& screen);

  PlayerBody& body_;
  Payer payer_;
  engine::RoutineHandle weaponChestCor;
};

}  // namespace game
