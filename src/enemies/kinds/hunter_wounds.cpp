/*
 * Carries a hunter from its wounds through death to its loot. Every hit, also each one of frost or
 * fire, goes through `SetDamag`; the first that leaves no health calls `WhenSlain` for the loot
 * and then `Dead`. `Dead` sets `IsDestroy`, detaches the enemy from its trap and from the hero,
 * lets the body fall through `Collapse` and schedules its removal.
 */
#include "core/audio/sound_manager.h"
#include "enemies/kinds/hunter.h"

#include "base/pickups/pick_ups.h"
#include "core/audio/sound_collection.h"
#include "core/helpers/showing.h"
#include "core/level/game_scene.h"
#include "core/level/layers.h"
#include "core/save/sls.h"
#include "enemies/traps/trap.h"
#include "enemies/traps/trap_type.h"
#include "engine/animation/animator.h"
#include "engine/animation/particles.h"
#include "engine/navigation/agent.h"
#include "engine/physics/body.h"
#include "engine/physics/collider.h"
#include "engine/scene/clock.h"
#include "engine/ui/image.h"
#include "player/hero/enemy_check.h"
#include "player/hero/player.h"

namespace game {
namespace {

using engine::Chance;
using engine::Object;
using engine::Ref;
using engine::Routine;
using engine::Vec3;

constexpr float kCorpseSeconds = 2;
constexpr float kRagdollForce = 1000;
constexpr float kFrostFactor = 0.5F;
constexpr int kLootPower = 300;

}  // namespace

bool Hunter::SetDamag(float damag, Object* killer, game::Trap* trap) {
  TakeHit(damag, trap);
  if (CurHp > 0) {
    if (Fill) Fill->fill = HealthFraction();
    return false;
  }
  // Hits on a body that is already dead still return true, but this guard keeps them from dropping
  // loot or counting the death again.
  if (!IsDestroy) {
    if (Fill) Fill->fill = 0;
    WhenSlain();
    Dead(killer);
  }
  return true;
}

void Hunter::ExitTrap(const game::Trap& trap) {
  // `SpeedWithFlatSlowdown` gives no speed for a saw, so there is none to undo on leaving one.
  if (trap.CurTupe != TrapType::Saw) Agent->SetSpeed(static_cast<float>(BaseSpeed));
  Trap = nullptr;
}

void Hunter::Frozen(float time, int damag, Object* killer) {
  if (!Fros.IsRunning()) Fros = StartRoutine(Afflict(time, damag, killer, true));
}

void Hunter::Fire(float time, int damag, Object* killer) {
  if (!Fir.IsRunning()) Fir = StartRoutine(Afflict(time, damag, killer, false));
}

Routine Hunter::Afflict(float time, int damag, Ref<Object> killer, bool freezes) {
  const Ref<engine::Particles> effect = freezes ? FrozenParticle : FireParticle;
  const float speed = Agent->Speed();
  // The hit at second 0 counts too: a `time` of 3 gives four hits, at 0, 1, 2 and 3 s, and the
  // effect goes out at 4 s.
  for (int second = 0; static_cast<float>(second) <= time && !IsDestroy; ++second) {
    // Set again every second, since a trap may have changed the speed meanwhile. It is worked out
    // from the speed saved at the start, so it does not shrink further: 6 stays at 3.
    if (freezes) Agent->SetSpeed(speed * kFrostFactor);
    SetShown(effect, true);
    SetDamag(static_cast<float>(damag), killer.Get(), nullptr);
    co_await engine::Seconds{1};
  }
  SetShown(effect, false);
  if (freezes) Agent->SetSpeed(speed);
}

void Hunter::Dead(Object* killer) {
  if (Trap) Trap->RemovMonster(*this);
  IsDestroy = true;
  // What falls once a wave is lost or over counts for no wave: the counter is saved, and the next wave reads it.
  const GameScene* level = GameScene::Current();
  if (habits_.counts_for_wave && level && level->IsStartWave) SLS::Data().Game.SpawnMonsters.Add(1);
  Agent->SetEnabled(false);
  if (player) player->EnemyCheck->Forget(*this);
  Collapse(killer);
  CallLater(kLyingSeconds, [this] { LayToRest(); });
  Owner().Destroy(kCorpseSeconds);
}

void Hunter::Collapse(Object* killer) {
  // A running animator would go on posing the parts against the physics.
  Animator->SetEnabled(false);
  Ragdoll(killer);
  PlaySound(SoundCollection::Zombie_Death);
}

void Hunter::Ragdoll(const Object* killer) const {
  for (const auto& part : Parts) {
    // Without a killer the push is straight up. With one level with the part it is 1000 away from
    // him and 1000 up, so the part flies off at 45 degrees.
    const Vec3 away = killer ? engine::Normalized(part->Position() - killer->Position()) : engine::kZero;
    // Has to precede the push, as a kinematic body ignores forces.
    Loosen(*part);
    part->AddForce(kRagdollForce * (away + engine::kUp));
  }
}

void Hunter::LayToRest() const {
  for (const auto& part : Parts) {
    if (!part) continue;
    part->SetEnabled(false);
    if (auto* collider = part->Sibling<engine::Collider>()) collider->SetEnabled(false);
  }
}

void Hunter::MakeSolid(Object& part) {
  part.SetLayer(layers::kEnemyDeadPart);
  part.Require<engine::Collider>().SetTrigger(false);
}

void Hunter::Loosen(engine::Body& part) {
  MakeSolid(part.Owner());
  part.SetKinematic(false);
}

void Hunter::DropMoney() {
  // One roll decides both drops. With `LighterChanse` 20 and `DiamondChanse` 10, a 5 gives a
  // lighter and diamonds, a 15 a lighter alone and a 50 just the coin.
  const int roll = Chance().Range(0, 100);
  if (roll < LighterChanse) {
    Lighter.Spawn(Position()).Drop(1, kLootPower);
  } else {
    DropCoin();
  }
  if (roll >= DiamondChanse) return;
  for (int i = 0; i < DiamondCount; ++i) Diamond.Spawn(Position()).Drop(1, kLootPower);
}

void Hunter::DropCoin() const { Money.Spawn(Position()).Drop(Cost, kLootPower); }

}  // namespace game
