#pragma once

#include "engine/scene/component.h"

namespace game {

class HpBar;

/// A node that is mined by hits. Its collider sits on its own object.
class ResoursObject : public engine::Component {
 public:
  /// How far above a chopper's feet the label of his yield appears.
  static constexpr engine::Vec3 kLabelOffset{0, 4, 0};

  bool IsDestroy = false;  // Exhausted.
  int MaxHp = 0;
  engine::Ref<engine::Object> Model;
  engine::Ref<game::HpBar> HpBar;
  engine::Ref<engine::Object> BotPoint;  // Where a worker stands.

  /// One hit by `transform`; a label may appear at `spawnPos`. True when it leaves the node exhausted.
  virtual bool Bit(int damag, engine::Vec3 spawnPos, engine::Object& transform) = 0;
  virtual void ExitMining() {}

 protected:
  void SetColliderEnabled(bool enabled) const;
};

class Wood : public engine::Component {};

}  // namespace game
