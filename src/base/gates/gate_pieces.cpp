/*
 * Plays the effects around gates: flying fragments, fading fog, and explosions and fires timed by
 * routines. The fog switches components off when it starts and its WhenDisabled switches them on
 * again, so deactivating the fog at the end of its fade is what brings them back.
 */
#include "base/gates/gate_pieces.h"

#include <utility>

#include "core/audio/sound_collection.h"
#include "core/audio/sound_manager.h"
#include "core/helpers/debug_output.h"
#include "core/helpers/showing.h"
#include "core/save/sls.h"
#include "engine/animation/particles.h"
#include "engine/graphics/mesh_view.h"
#include "engine/physics/body.h"
#include "engine/scene/clock.h"
#include "engine/ui/canvas.h"

namespace game {
namespace {

using engine::Chance;
using engine::Clock;
using engine::Routine;

constexpr float kBlastForce = 150;
constexpr float kFogFadeSeconds = 1;
constexpr float kFogLastAlpha = 0.5F;
constexpr float kPitDelay = 1;
constexpr float kPitInterval = 0.4F;
constexpr float kFirstFireDelay = 3;
constexpr float kFireInterval = 0.1F;

}  // namespace

void FireFancePart::Explosion() const {
  SetShown(explosion, true);
  PlaySound(SoundCollection::Explosion);
  for (const auto& fragment : parts) {
    // A kinematic body ignores forces, so it is released before the push.
    fragment->SetKinematic(false);
    // The push grows with distance from the piece's centre: a fragment one unit to the side gets
    // 150 sideways and 150 up.
    fragment->AddForce(kBlastForce * (fragment->Position() - Position() + engine::kUp));
  }
}

engine::HookOrder FogOfWar::Order() const {
  constexpr int kAfterTheGate = 100;
  return {.start = kAfterTheGate};
}

void FogOfWar::WhenStarted() {
  if (!level) return;
  for (engine::WorldCanvas* sign : level->GetAllInTree<engine::WorldCanvas>()) Cover(*sign);
  for (engine::MeshView* view : level->GetAllInTree<engine::MeshView>()) {
    if (view->tint.a < 1) Cover(*view);
  }
}

void FogOfWar::WhenDisabled() {
  // The list is emptied before the loop, and anything destroyed in the meantime is skipped.
  for (const auto& thing : std::exchange(covered_, {})) {
    if (thing) thing->SetEnabled(true);
  }
}

void FogOfWar::Cover(engine::Component& thing) {
  // Height is ignored. What is already disabled stays off the list, or WhenDisabled would switch
  // on something the fog never hid.
  if (!thing.IsEnabled() || !area.Contains({thing.Position().x, thing.Position().z})) return;
  thing.SetEnabled(false);
  covered_.emplace_back(thing);
}

Routine FogOfWar::StartHide() {
  DebugPell::Massage("Start Hide");
  for (float t = 0; t < 1; t += Clock::Delta() / kFogFadeSeconds) {
    // Halfway through, alpha is 0.75; the fog vanishes from about 0.5 rather than fading out
    // fully.
    Owner().Require<engine::MeshView>().tint.a = engine::Lerp(1.0F, kFogLastAlpha, t);
    co_await engine::NextFrame{};
  }
  SetActive(false);
}

void Pit::WhenStarted() {
  if (!SLS::Data().Game.FireFance[0].IsBuild) StartRoutine(Explosion());
}

Routine Pit::Explosion() {
  co_await engine::Seconds{kPitDelay};
  // The first blast comes after 1 second and the third after 1.8.
  for (const auto& blast : particleSystems) {
    SetShown(blast, true);
    PlaySound(SoundCollection::Explosion);
    co_await engine::Seconds{kPitInterval};
  }
}

Routine OpenTeritory::StartFire() {
  co_await engine::Seconds{kFirstFireDelay};
  for (const auto& flame : fire) {
    SetShown(flame, true);
    co_await engine::Seconds{kFireInterval};
  }
}

void OpenTerritory::WhenStarted() { SetShown(destroyObjects, false); }

void RandomRotator::TrashRotator() const {
  for (const auto& piece : Trashs)
    piece->SetRotation(engine::Euler(0, static_cast<float>(Chance().Range(-180, 180)), 0));
}

}  // namespace game
