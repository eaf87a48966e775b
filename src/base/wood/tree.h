#pragma once

#include <vector>

#include "base/wood/resours_object.h"
#include "engine/math/curve.h"
#include "engine/scene/template.h"

namespace engine {
class Particles;
}

namespace game {

class FlyLog;
class Plus;

/// Loses its pieces hit by hit, yields twice `MaxHp` in wood, and grows back.
class Tree final : public ResoursObject {
 public:
  engine::Curve curve;  // Of the shake.
  engine::Ref<engine::Particles> particle;
  engine::Template<FlyLog> flyLog;
  std::vector<engine::Ref<engine::Object>> parts;  // From the root up.
  float speedShake = 1;
  float spawnCD = 0;
  engine::Template<Plus> plus;
  engine::Ref<engine::Object> arrow;
  engine::Ref<engine::Object> light;

  bool Bit(int damag, engine::Vec3 spawnPos, engine::Object& transform) override;

 private:
  void WhenStarted() override;
  void LosePiece() const;
  void Fell(engine::Vec3 spawnPos, engine::Object& hitter);
  engine::Routine Hide();
  engine::Routine Tremor();
  engine::Routine Spawn();

  int hp = 0;
  engine::Quat startRotation = engine::kNoRotation;
  engine::RoutineHandle HideBar;
};

}  // namespace game
