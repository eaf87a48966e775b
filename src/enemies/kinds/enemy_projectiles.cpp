/*
 * Moves the enemies' shots and deals their damage on contact. A bullet flies along its own forward
 * axis once `Shoot` has set its damage and started its routine, and it ends itself on what it
 * meets. A fire ball is thrown up by physics as soon as it starts; touching the ground turns it
 * into a puddle, whose routine burns the fighters gathered in `players`.
 */
#include "enemies/kinds/enemy_projectiles.h"

#include "base/doors/destroy_door.h"
#include "core/helpers/ref_list.h"
#include "core/helpers/showing.h"
#include "core/level/layers.h"
#include "engine/physics/body.h"
#include "engine/physics/collider.h"
#include "engine/scene/clock.h"
#include "player/player_base.h"

namespace game {
namespace {

using engine::Chance;
using engine::Clock;
using engine::Routine;
using engine::Vec3;

constexpr float kStraySeconds = 1;
constexpr Vec3 kBallScatter{0.5F, 0, 0.75F};
constexpr float kPuddleHeight = 0.1F;
constexpr float kPuddleSeconds = 5;
constexpr float kBurnInterval = 1;

}  // namespace

void EnemyBullet::Shoot(int d) {
  damag = d;
  StartRoutine(Fly());
}

Routine EnemyBullet::Fly() {
  for (;;) {
    // The heading is read anew each frame, so the bullet has to be turned toward its victim before
    // `Shoot`.
    rb->MoveTo(Position() + Owner().Forward());
    co_await engine::NextFrame{};
  }
}

void EnemyBullet::WhenEntered(engine::Collider& other) {
  if (auto* victim = other.Sibling<PlayerBase>()) {
    victim->SetDamag(damag);
    Owner().Destroy();
  } else if (auto* barrier = other.Sibling<DestroyDoor>(); barrier && !barrier->IsDestroy) {
    // Integer division: a bullet of 5 takes 2 off a barrier.
    barrier->SetDamag(damag / 2);
    Owner().Destroy();
  } else {
    Owner().Destroy(kStraySeconds);
  }
}

void EnemyWeapon::Shoot() const { enemyBullet.Spawn(ShootPos->Position(), ShootPos->Rotation()).Shoot(damag); }

void EnemyBulletFireUp::WhenStarted() {
  const Vec3 heading{Chance().Range(-kBallScatter.x, kBallScatter.x), 1,
                     Chance().Range(-kBallScatter.z, kBallScatter.z)};
  rb->AddForce(static_cast<float>(power) * heading);
}

void EnemyBulletFireUp::WhenEntered(engine::Collider& other) {
  // Fighters touched in flight are listed too, and nobody is taken off when he steps away.
  if (auto* victim = other.Sibling<PlayerBase>()) Enlist(players, *victim);
  if (!onGround && other.Owner().GetLayer() == layers::kGround) Land();
}

void EnemyBulletFireUp::Land() {
  onGround = true;
  StartRoutine(Burn());
  SetShown(ball, false);
  SetShown(puddle, true);
  // Physics must let go of the body, or the puddle would not stay where the next line lays it.
  rb->SetKinematic(true);
  Owner().SetPose({Position().x, kPuddleHeight, Position().z}, engine::kNoRotation);
}

Routine EnemyBulletFireUp::Burn() {
  for (float elapsed = 0, tick = 0; elapsed < kPuddleSeconds;) {
    elapsed += Clock::Delta();
    tick += Clock::Delta();
    if (tick > kBurnInterval) {
      // The first burn comes a full interval after landing. At 0.3 s a frame, burns fall at 1.2,
      // 2.4, 3.6 and 4.8 s.
      tick = 0;
      for (const auto& victim : players) {
        if (victim && !victim->IsDead) victim->SetDamag(BulletDamage);
      }
    }
    co_await engine::NextFrame{};
  }
}

}  // namespace game
