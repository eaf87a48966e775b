/*
 * Moves projectiles and passes their damage on. Shoot stores damage and shooter, then starts Fly,
 * which pushes the body forward frame by frame. Touching a collider that has a living EnemyPart
 * leads through WhenEntered to the virtual Strike, where a bullet ends itself but a splash flies
 * on.
 */
#include "player/weapons/bullet.h"

#include "core/helpers/ref_list.h"
#include "core/level/game_scene.h"
#include "enemies/kinds/enemy_part.h"
#include "enemies/kinds/farm_monster.h"
#include "engine/physics/body.h"
#include "engine/physics/collider.h"
#include "engine/platform/device.h"

namespace game {
namespace {

using engine::Object;
using engine::Routine;

constexpr float kStride = 1.5F;  // Each frame, however long it is.
constexpr float kSplashLife = 0.2F;
constexpr float kAfflictionSeconds = 3;
constexpr int kBurnDivisor = 3;
constexpr int kFrostDivisor = 5;

}  // namespace

void Bullet::Shoot(int d, Object* p, bool pl) {
  player = p;
  damag = d;
  if (pl) GatedPulse(engine::HapticPulse::kLight);
  StartRoutine(Fly());
}

Routine Bullet::Fly() {
  for (;;) {
    rb->MoveTo(Position() + kStride * Owner().Forward());
    co_await engine::NextFrame{};
  }
}

void Bullet::WhenEntered(engine::Collider& other) {
  if (auto* part = other.Sibling<EnemyPart>(); part && part->LiveOwner()) Strike(*part);
}

void Bullet::Strike(EnemyPart& part) {
  // Two parts can be touched before the object is gone; the flag lets only the first take damage.
  if (shoot) return;
  shoot = true;
  part.SetDamag(damag, player.Get(), &Owner());
  Owner().Destroy();
}

void BulletSplash::Shoot(int d, Object* p, bool pl) {
  Owner().Destroy(kSplashLife);
  Bullet::Shoot(d, p, pl);
}

void BulletSplash::Strike(EnemyPart& part) {
  FarmMonster& monster = *part.FarmMonster;
  // The list holds monsters, not parts, so a second part of the same enemy brings no second hit.
  if (!Enlist(monsters, monster)) return;
  part.SetDamag(damag, player.Get(), &Owner());
  // Integer division drops the remainder: damage 10 burns with 3 or freezes with 2.
  if (SpecialType == game::SpecialType::fire) {
    monster.Fire(kAfflictionSeconds, damag / kBurnDivisor, player.Get());
  } else {
    monster.Frozen(kAfflictionSeconds, damag / kFrostDivisor, player.Get());
  }
}

}  // namespace game
