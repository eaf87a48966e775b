#pragma once

#include "engine/scene/component.h"
#include "engine/scene/template.h"

namespace game {

/// A token that shows a payment on its way. It credits nothing, and its object carries a rigid body.
class Coin : public engine::Component {
 public:
  /// Gives it a second push, toward `t`, in mid-flight.
  void Fly(engine::Object& t);

 private:
  engine::Routine MoveToPoint(engine::Ref<engine::Object> t);
};

/// Tosses a short-lived token at `point`. An empty template throws none.
void ThrowToken(const engine::Template<Coin>& token, engine::Vec3 from, engine::Object& point);

/// Tosses a train part in the same way, only higher, and keeps it from being picked up again.
void ThrowPart(const engine::Template<>& part, engine::Vec3 from, engine::Object& point);

/// A torque of up to 100 about each axis.
engine::Vec3 RandomSpin();

}  // namespace game
