#pragma once

#include "engine/scene/component.h"
#include "player/squad/squad_member.h"

namespace game {

class PlayerBase;

class PlayerGuyMelee final : public SquadMember {
 public:
  PlayerGuyMelee() : SquadMember(Habits{}) {}

  void Dead() override;
};

class PlayerGuyShooter final : public SquadMember {
 public:
  PlayerGuyShooter() : SquadMember({.leash = 5, .seeks_chair_at_once = true}) {}
};

/// Passes the animation events of a squad member's model on to it.
class GuyBody : public engine::Component {
 public:
  engine::Ref<PlayerBase> player;

  void StartHit() const;
  void FinishHit() const;
};

}  // namespace game
