#pragma once

#include <optional>

#include "enemies/kinds/hunter.h"
#include "enemies/traps/trap_type.h"
#include "screens/battle/pointer_target.h"

namespace game {

class Building;
class PlayerBody;

/// Carries dynamite to the nearest building and blows up there, at a barrier, or where it is killed. It starts in
/// `RunToBuilding`.
class EnemyBuildingDestroyer final : public Hunter, public IPointerTarget {
 public:
  engine::Ref<engine::Object> explosion;
  engine::Ref<engine::Object> dinamit;
  engine::Ref<engine::Object> enemyAura;
  float explosionRadius = 0;

  EnemyBuildingDestroyer() : Hunter({.starts_on_hero = false, .counts_for_wave = true}) {}

  void States() override;
  void Kick() override;
  void DropMoney() override { DropCoin(); }
  void FindTarget() override;
  void PlayerDead() override;

  /// Chooses the nearest standing building, or a victim if there is no way to it.
  void FindBuilding();

  engine::Object& GetTransform() override { return Owner(); }
  bool IsPointerActive() override { return !IsDestroy; }

 private:
  void WhenDisabled() override;
  void FollowHeroEvents(PlayerBody& body) override;
  void RunToBuilding();
  void BreakDoor() override;
  void WhenSlain() override {}
  void Collapse(engine::Object* killer) override;
  std::optional<float> SpeedIn(TrapType type) const override;
  void BlowApart() const;
  void HurtSurroundings() const;
  void RemovePointer();

  engine::Ref<Building> building;
};

}  // namespace game
