#pragma once

#include <vector>

#include "player/squad/squad_member.h"

namespace game {

class EatingPlace;
struct PlayerBonus;

/// Waits in a cage, with its collider and agent off, until its guards are dead; then it joins the squad for good.
class PlayerDog final : public SquadMember {
 public:
  std::vector<engine::Ref<engine::Object>> destroyObjects;  // The cage and its guards.
  engine::Ref<engine::Object> alarm;

  PlayerDog() : SquadMember({.sit_distance = 1, .eating = kStanding, .lingers = 0}) {}

  void SaveDog();
  void WariorAspd() override {}
  void Dead() override;

 private:
  void WhenStarted() override;
  const PlayerBonus& SavedBonus() const override;

  /// The nearest dog house that it can walk to.
  EatingPlace* FindKitchen() override;
  void JoinSquad();
};

}  // namespace game
