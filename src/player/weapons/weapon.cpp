/*
 * Turns the saved grade into combat values and fires with them. UpduteWeapon has to run before
 * Shoot, because curDamag is 0 until then and the projectile takes its damage from it. Shoot also
 * starts Splash, which shares fireTime with it to time the effect.
 */
#include "player/weapons/weapon.h"

#include <algorithm>

#include "core/audio/sound_collection.h"
#include "core/audio/sound_manager.h"
#include "core/game/game_c.h"
#include "core/helpers/showing.h"
#include "core/save/records.h"
#include "core/save/sls.h"
#include "engine/scene/clock.h"
#include "player/hero/player.h"
#include "player/upgrade_math.h"
#include "player/weapons/bullet.h"
#include "screens/weapons/weapons_updute.h"

namespace game {
namespace {

using engine::Clock;
using engine::Routine;

constexpr float kSplashSeconds = 1;

}  // namespace

void Weapon::WhenStarted() { SetShown(special, true); }

void Weapon::UpduteWeapon(const PlayerBonus& pb) {
  const auto& base = GameC::Instance->WeaponsUpdute.Weapons.at(WeaponIndex);
  const int grade = SLS::Data().Game.weaponCharacteristics.at(WeaponIndex).Grade;

  Aspd = base.ShootSpeedAt(grade);
  Damag = base.DamagAt(grade);
  AttakeDistance = base.ShootRangeAt(grade);
  // The bonus is a percentage on top: a Damag of 20 with 12 percent gives 22.4, and Shoot cuts
  // that to 22 for the bullet.
  curDamag = WithBonus(static_cast<float>(Damag), pb.DamagPercent);
  ShowFirst(weaponStages, grade);
}

void Weapon::Shoot() {
  Bullet& bullet = bullets.at(0).Spawn(ShootPos->Position(), ShootPos->Rotation());
  if (shell) shell.Spawn(shellPos->Position(), shellPos->Rotation());
  bullet.Shoot(static_cast<int>(curDamag), &player->Owner(), player->Sibling<Player>() != nullptr);
  if (SoundCollection != game::SoundCollection{}) PlaySound(SoundCollection);
  // Has to precede Splash, whose loop would end at once on an old value of a second or more.
  fireTime = 0;
  if (SplashParticle) StartRoutine(Splash());
}

Routine Weapon::Splash() {
  SplashParticle->SetActive(true);
  while (fireTime < kSplashSeconds) {
    fireTime += Clock::Delta();
    co_await engine::NextFrame{};
  }
  SplashParticle->SetActive(false);
}

// Splash hides the effect only at its end, so a weapon disabled in mid-burst needs this.
void Weapon::WhenDisabled() { SetShown(SplashParticle, false); }

void Weapon::UpduteLong(int stage) {
  SetShown(weaponStages, false);
  // With three stages, stage 5 is cut to index 2. The list must not be empty, or at() throws.
  weaponStages.at(std::min(stage, static_cast<int>(weaponStages.size()) - 1))->SetActive(true);
}

}  // namespace game
