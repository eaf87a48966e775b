/*
 * Gives traps their common life: loading their state, taking their damage from the upgrade screen
 * and, for contact traps, letting go of held enemies. WhenStarted loads first, then subscribes to
 * upgrades and reads the current damage once. Monsters is filled by the derived contact traps,
 * while SetPowered and PlayerDeath empty it.
 */
#include "enemies/traps/trap.h"

#include <fmt/core.h>
#include <cstddef>
#include <utility>

#include "base/buildings/building.h"
#include "base/buildings/set_resourses.h"
#include "core/helpers/ref_list.h"
#include "core/helpers/showing.h"
#include "core/save/records.h"
#include "core/save/sls.h"
#include "enemies/kinds/farm_monster.h"
#include "enemies/traps/trap_type.h"
#include "player/hero/player.h"
#include "player/hero/player_body.h"
#include "screens/hud/menu_ui.h"
#include "screens/upgrades/trap_updute.h"
#include "services/adverts/ads_helper.h"
#include "services/analytics/analytics_helper.h"

namespace game {

BuildigInform& Trap::Record() const { return SLS::Data().Game.Traps.at(Index); }

void Trap::WhenStarted() {
  Load(Preset::kIgnored);
  if (!IsBuild && ShowsOwnDropPoint()) SetShown(SetResourses, true);
  Menu().TrapUpduteUI->Updute.Add(this, &Trap::UpduteTrap);
  UpduteTrap();
}

void Trap::UpduteTrap() {
  if (UpduteTypeTower == game::UpduteTypeTower::None) return;
  // The enum value is the row, so Tesla reads entry 2. SetDamage is virtual because a turret keeps
  // its damage in another field.
  SetDamage(Menu().TrapUpduteUI->CurDamage.at(static_cast<std::size_t>(UpduteTypeTower)));
}

void Trap::Complete() {
  RequestInterstitial("build_trap");
  Finish();
  ReportPurchase("trap", fmt::format("trap_{}", Index));
}

void Trap::ShowFinished() {
  Building::ShowFinished();
  SetShown(Marker, false);
}

void Trap::RemovMonster(const FarmMonster& monster) { Unlist(Monsters, monster); }

void ContactTrap::WhenStarted() {
  Trap::WhenStarted();
  if (const auto body = HeroBody()) body->WakeUp.Add(this, &ContactTrap::PlayerDeath);
}

void ContactTrap::Complete() {
  Trap::Complete();
  SetShown(Light, !IsDestroy);
}

// Power on needs just the trigger; power off also gives the held enemies back. The list is emptied
// before the first Release, so nothing that a Release does to Monsters can disturb the loop.
void ContactTrap::SetPowered(bool powered) {
  ShowPower(powered);
  SetTriggerEnabled(powered);
  if (powered) return;

  // With its trigger off it would never hear of them leaving.
  for (const auto& monster : std::exchange(Monsters, {})) {
    if (monster) Release(*monster);
  }
}

}  // namespace game
