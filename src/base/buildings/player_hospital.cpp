/*
 * Runs one healing routine while the hero's body is in the trigger. Entering starts it and leaving
 * stops it, and the routine's handle doubles as the record of whether healing is on.
 */
#include "base/buildings/player_hospital.h"

#include "core/game/game_c.h"
#include "core/helpers/showing.h"
#include "engine/physics/collider.h"
#include "player/hero/footprint.h"
#include "player/hero/player_body.h"
#include "services/analytics/analytics_helper.h"

namespace game {
namespace {

using engine::Ref;
using engine::Routine;

constexpr float kTickSeconds = 1;
constexpr int kBuiltFactor = 2;

}  // namespace

void PlayerHospital::WhenStarted() {
  Load(Preset::kKept);
  SetShown(HideObjects, false);
}

void PlayerHospital::Complete() {
  ReportPurchase("hospital", "hospital");
  Finish();
  RenewTrigger();
}

void PlayerHospital::WhenEntered(engine::Collider& other) {
  auto* body = Footprint::BodyOf(other);
  if (body && !body->IsDead && !InBattle() && !heal.IsRunning()) heal = StartRoutine(Heal(body));
}

void PlayerHospital::WhenExited(engine::Collider& other) {
  auto* body = Footprint::BodyOf(other);
  if (!body || !heal.IsRunning()) return;
  // The routine has no end of its own. It is stopped before `FinishHeal` so that no further
  // `StartHeal` can follow.
  heal.Stop();
  body->FinishHeal();
}

Routine PlayerHospital::Heal(Ref<PlayerBody> body) {
  for (;;) {
    // `IsBuild` is read on each pass, so a completion during healing counts from the next tick:
    // with `hps` at 15, the rate goes from 15 to 30.
    body->StartHeal(static_cast<float>(IsBuild ? kBuiltFactor * hps : hps));
    co_await engine::Seconds{kTickSeconds};
  }
}

}  // namespace game
