#pragma once

#include "core/game/game_element.h"

namespace engine {
class Body;
}

namespace game {

/// Drops its object onto whatever is beneath, with a bounce, whenever it hangs more than a unit above it.
class SimplePhysicsElement : public engine::Component {
 public:
  /// The distance to the ground that was last found.
  float CheckGround();

 private:
  void EachLateFrame() override;
  engine::Routine Drop();

  engine::RoutineHandle DropDown;
  engine::Vec3 ground;
};

struct BodyPosition {
  engine::Vec3 position;
  engine::Quat rotation = engine::kNoRotation;
};

struct BodyData : BodyPosition {
  engine::Vec3 velocity;
  engine::Vec3 angularVelocity;
};

/// Saves, restores, pushes and shakes the body on its object. `Init` it first.
class PhysicsElement : public GameElement {
 public:
  game::BodyData BodyData;

  void Init() override;
  virtual void Save();
  virtual void Restore();
  virtual void Impact(engine::Vec3 force);
  virtual void Explode(float explosionForce, engine::Vec3 explosionPosition, float explosionRadius,
                       float upwardsModifier = 0);

  /// Ends in the pose that it began in.
  void Shake(float time, float positionRange, float rotationRange);

 private:
  engine::Routine Shaking(float time, float positionRange, float rotationRange);

  engine::Ref<engine::Body> rb;
};

}  // namespace game
