#pragma once

#include <vector>

#include "core/audio/sound_collection.h"
#include "engine/scene/component.h"
#include "engine/scene/template.h"

namespace game {

class Bullet;
class FarmMonster;
class PlayerBase;
struct PlayerBonus;

enum class WeaponType { Sword, TwoHandSword, ShildSword, Axe, MachineGun };

/// A fighter's weapon. Every attack of the hero fires a projectile, whatever the type; the type picks his pose.
class Weapon : public engine::Component {
 public:
  float AttakeDistance = 0;
  std::vector<engine::Ref<FarmMonster>> monsters;
  std::vector<engine::Ref<engine::Object>> weaponStages;  // One more is shown with each grade.
  int Damag = 0;
  game::WeaponType WeaponType = game::WeaponType::Sword;
  std::vector<engine::Ref<engine::Object>> Trail;
  engine::Ref<engine::Object> ShootPos;
  std::vector<engine::Template<Bullet>> bullets;  // The first is fired.
  engine::Template<> shell;
  engine::Ref<engine::Object> shellPos;
  game::SoundCollection SoundCollection{};  // The first value stands for silence.
  int WeaponIndex = 0;                      // Its row in the weapons table and in the save.
  engine::Ref<engine::Object> special;
  engine::Ref<engine::Object> SplashParticle;
  float Aspd = 0;
  engine::Ref<PlayerBase> player;  // The owner.
  bool Bit = false;                // A blow is landing.
  float curDamag = 0;              // What its projectiles carry.

  /// Works out speed, damage and range from the saved grade and the hero's bonus.
  void UpduteWeapon(const PlayerBonus& pb);
  void Shoot();
  void Clear() { monsters.clear(); }

  /// Shows that stage alone, or the last one if there are too few.
  void UpduteLong(int stage);
  void ShowWeapon() const { SetActive(true); }

 private:
  void WhenStarted() override;
  void WhenDisabled() override;
  engine::Routine Splash();

  float fireTime = 0;  // Since the last shot.
};

}  // namespace game
