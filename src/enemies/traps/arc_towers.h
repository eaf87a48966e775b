#pragma once

#include <vector>

#include "enemies/traps/trap.h"

namespace engine {
class Collider;
}

namespace game {

class FarmMonster;

/// Chains a few enemies with its rays and hits them in turn every second, up to the first kill.
class ArcTower : public ContactTrap {
 public:
  int maxReins = 0;  // How many it holds.

 protected:
  /// Stretches each ray, which is one unit long along its z axis, to the enemy of the same index.
  void Aim(const std::vector<engine::Ref<engine::Object>>& rays) const;

 private:
  virtual void AimRays() const = 0;
  void EachFrame() override;
  void WhenEntered(engine::Collider& other) override;
  void WhenExited(engine::Collider& other) override;
  void SetPowered(bool powered) override;
  void Release(FarmMonster& monster) override;
  void Discharge();

  float timeDamag = 1;
};

class Tesla final : public ArcTower {
 public:
  std::vector<engine::Ref<engine::Object>> rainsLeft;
  std::vector<engine::Ref<engine::Object>> rainsRight;

 private:
  void AimRays() const override;
};

class TeslaBall final : public ArcTower {
 public:
  std::vector<engine::Ref<engine::Object>> rains;

  void FinishWave() { Monsters.clear(); }

 private:
  void WhenStarted() override;
  void AimRays() const override { Aim(rains); }
};

}  // namespace game
