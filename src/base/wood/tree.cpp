/*
 * Takes a tree from its first hit through felling to regrowth. `Bit` lowers the health, hides a
 * piece and starts a shake; the blow that uses up the health goes on to `Fell`, which pays the
 * yield and starts `Spawn`. The routines overlap on one object, so `IsDestroy` tells them whether
 * the tree is down, and the handle `HideBar` keeps a single timer for the health bar.
 */
#include "base/wood/tree.h"

#include <algorithm>
#include <string>

#include "base/pickups/flying_tokens.h"
#include "base/pickups/plus.h"
#include "core/audio/sound_collection.h"
#include "core/audio/sound_manager.h"
#include "core/helpers/showing.h"
#include "core/level/game_scene.h"
#include "core/save/sls.h"
#include "engine/platform/device.h"
#include "engine/scene/clock.h"
#include "player/hero/player_body.h"
#include "player/workers/lumberjack.h"
#include "screens/hud/hp_bar.h"

namespace game {
namespace {

using engine::Clock;
using engine::Object;
using engine::Quat;
using engine::Routine;
using engine::Vec3;

constexpr int kWoodPerHp = 2;
constexpr int kLogTokens = 6;
constexpr float kLogHeight = 2;
constexpr float kBarSeconds = 3;
constexpr float kShakeDegrees = 10;
constexpr float kShakeEnd = 0.5F;
constexpr float kGrowthRate = 1.5F;
constexpr float kGrownScale = 0.95F;

/// A tree of this health loses a piece with every hit, any other with every second one.
constexpr int kSaplingHp = 5;

}  // namespace

void Tree::WhenStarted() {
  startRotation = Rotation();
  hp = MaxHp;
}

bool Tree::Bit(int damag, Vec3 spawnPos, Object& transform) {
  if (transform.Get<PlayerBody>()) PlaySound(SoundCollection::Axe_Cuts_Wood);
  // A tree that is already down answers false, so only the blow that fells it returns true.
  if (IsDestroy) return false;

  // Each hit restarts the timer, so the bar stays for 3 seconds after the last one.
  HideBar.Stop();
  HideBar = StartRoutine(Hide());
  hp -= damag;
  LosePiece();
  StartRoutine(Tremor());
  if (!transform.Get<Lumberjack>()) GatedPulse(engine::HapticPulse::kLight);
  if (HpBar) HpBar->SetDamag(static_cast<float>(hp) / static_cast<float>(MaxHp));
  SetPlaying(particle, true);
  if (hp > 0) return false;

  Fell(spawnPos, transform);
  return true;
}

void Tree::LosePiece() const {
  if (parts.empty()) return;
  // The health is already lowered here. With a `MaxHp` of 5, single hits hide pieces 4, 3, 2, 1
  // and 0; with 10, health 9 and 8 both give piece 5, then 7 and 6 give piece 4. The clamp covers
  // short lists and a blow that takes the health below 0.
  const int piece = MaxHp == kSaplingHp ? hp : hp / 2 + 1;
  SetShown(parts[std::clamp(piece, 0, static_cast<int>(parts.size()) - 1)], false);
}

void Tree::Fell(Vec3 spawnPos, Object& hitter) {
  // The yield rests on `MaxHp` and not on the damage: 5 gives 10 wood, while the number of logs
  // dropped stays at six.
  const int yield = MaxHp * kWoodPerHp;
  const auto* hero = hitter.Get<PlayerBody>();
  plus.Spawn(spawnPos).StartMove(std::to_string(yield), true);
  for (int i = 0; i < kLogTokens; ++i) flyLog.Spawn(Position() + kLogHeight * engine::kUp).Drop(hero);

  if (hero) {
    PlaySound(SoundCollection::wood_broken);
    SLS::Data().Game.Wood.Add(yield);
  } else if (auto* lumberjack = hitter.Get<Lumberjack>()) {
    lumberjack->SetResourses(yield);
  }
  IsDestroy = true;
  HideBar.Stop();
  StartRoutine(Spawn());
  SetShown(arrow, false);
}

Routine Tree::Hide() {
  SetShown(HpBar, true);
  co_await engine::Seconds{kBarSeconds};
  SetPlaying(particle, false);
  SetShown(HpBar, false);
}

Routine Tree::Tremor() {
  const Quat from = Rotation();
  const Quat to = engine::Euler(kShakeDegrees, engine::EulerAngles(from).y, kShakeDegrees);
  // Only the first half of the curve is used. `speedShake` stretches the time: 1 takes half a
  // second, 2 a whole one.
  for (float t = 0; t < kShakeEnd; t += Clock::Delta() / speedShake) {
    Owner().SetRotation(engine::Slerp(from, to, curve(t)));
    co_await engine::NextFrame{};
  }
  // A shake may begin while another has the tree tilted, so it ends at the stored rotation and not
  // at `from`.
  Owner().SetRotation(startRotation);
}

Routine Tree::Spawn() {
  hp = MaxHp;
  Owner().SetLocalScale(0);
  SetShown(Model, false);
  SetShown(HpBar, false);
  SetShown(light, false);
  SetPlaying(particle, false);
  SetColliderEnabled(false);
  co_await engine::Seconds{spawnCD};

  IsDestroy = false;
  SetShown(parts, true);
  SetShown(light, true);
  if (HpBar) HpBar->SetDamag(1);
  // It can be felled again while it grows, and then the next regrowth takes over.
  for (float scale = 0; scale < kGrownScale;) {
    // Each step covers part of what remains, so the scale would creep towards 1 without end. It
    // reaches 0.95 after about 2 seconds and is then set to 1.
    scale = engine::Lerp(scale, 1.0F, kGrowthRate * Clock::Delta());
    Owner().SetLocalScale(scale);
    co_await engine::NextFrame{};
    if (IsDestroy) co_return;
  }
  Owner().SetLocalScale(1);
  Owner().SetRotation(startRotation);
  SetColliderEnabled(true);
}

}  // namespace game
