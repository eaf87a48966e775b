/*
 * Swings a built door open when the hero, a lumberjack or a farmer enters its trigger, and shut
 * when one of them leaves. Until it is built, the trigger does nothing.
 */
#include "base/doors/door.h"

#include <fmt/core.h>

#include "base/power/progress_energy.h"
#include "core/helpers/showing.h"
#include "core/save/records.h"
#include "core/save/sls.h"
#include "engine/physics/collider.h"
#include "player/hero/player_body.h"
#include "player/workers/fermer.h"
#include "player/workers/lumberjack.h"
#include "screens/battle/start_wave_button.h"
#include "screens/hud/menu_ui.h"
#include "screens/tutorial/tutor.h"
#include "services/adverts/ads_helper.h"
#include "services/analytics/analytics_helper.h"

namespace game {

// `Index` picks the saved record, so two doors with the same index would share one.
BuildigInform& Door::Record() const { return SLS::Data().Game.Doors.at(Index); }

void Door::WhenStarted() {
  Load(Preset::kIgnored);
  SetShown(TurtnOnModel, IsBuild);
}

void Door::Complete() {
  RequestInterstitial("build");
  ReportPurchase("build_door", fmt::format("build_door_{}", Index));
  Finish();
  // Only door 0 goes on to bring up the wave button and advance the tutorial.
  if (Index != 0) return;
  Menu().StartWaveButton->ShowWithHand();
  Tutor::Advance();
}

void Door::WhenEntered(engine::Collider& other) {
  if (!IsBuild) return;
  // The power level holds back only the hero; the workers open the door at any level.
  const bool hero = other.Sibling<PlayerBody>() && Menu().ProgressEnergy->CurLevel >= openLevel;
  if (hero || other.Sibling<Lumberjack>() || other.Sibling<Fermer>()) SetOpen(true);
  // Leaving does not bring the wall back, and workers who open the door do not remove it.
  if (hero) SetShown(wall, false);
}

void Door::WhenExited(engine::Collider& other) {
  if (IsBuild && (other.Sibling<PlayerBody>() || other.Sibling<Lumberjack>() || other.Sibling<Fermer>()))
    SetOpen(false);
}

void Door::SetOpen(bool open) {
  IsOpen = open;
  ShowState(animator, open ? kOpen : kShut);
}

}  // namespace game
