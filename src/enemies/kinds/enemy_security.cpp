/*
 * Keeps a guard near its post. The place where it starts is the centre both of its leash and of
 * its search for victims, so luring it away does not widen what it notices. While it is inside the
 * leash, `Hunter::Run` does the chasing.
 */
#include "enemies/kinds/enemy_security.h"

#include <algorithm>

#include "base/food/cow.h"
#include "core/helpers/showing.h"
#include "enemies/kinds/hunter.h"
#include "enemies/traps/trap.h"
#include "engine/navigation/agent.h"
#include "player/hero/player.h"
#include "player/player_base.h"
#include "player/targeting.h"
#include "screens/hud/hp_bar.h"

namespace game {
namespace {

using engine::Object;

constexpr int kLeashSlack = 5;
constexpr float kHomewardFactor = 1.5F;

}  // namespace

void EnemySecurity::WhenStarted() {
  startPos = Position();
  Hunter::WhenStarted();
}

void EnemySecurity::Run() {
  const auto pace = static_cast<float>(BaseSpeed);
  // With `agroDistance` 20 it hunts up to 15 units from its start. Farther out, or with nobody to
  // chase, it heads home at 1.5 times its pace.
  if (engine::Distance(Position(), startPos) < static_cast<float>(agroDistance - kLeashSlack)) {
    Agent->SetSpeed(pace);
    Hunter::Run();
    if (Target) return;
  }
  Agent->SetSpeed(pace * kHomewardFactor);
  Agent->SetDestination(startPos);
  ShowGait();
}

void EnemySecurity::FindTarget() {
  const auto range = static_cast<float>(agroDistance);
  PlayerBase* member = NearestOf(player->Pocs, startPos, std::min(range, kSightRange),
                                 [](const PlayerBase& one) { return !one.IsDead; });
  Target = member;
  // `Target` must already be the member here, as `TargetDistance` measures to it. With no member
  // in range, the hero counts only if he is near the post.
  const bool hero_first = member ? StandsNearerToHero(*member) && TargetDistance() < range
                                 : engine::Distance(player->Position(), startPos) < range;
  if (hero_first) Target = player;
}

bool EnemySecurity::SetDamag(float damag, Object* killer, game::Trap* trap) {
  if (IsDestroy) return false;
  if (HpPanel) HpPanel->Require<HpBar>().Flash();
  return Hunter::SetDamag(damag, killer, trap);
}

void EnemySecurity::Dead(Object* killer) {
  SetShown(HpPanel, false);
  Hunter::Dead(killer);
  // Told last, when `Hunter::Dead` has already set `IsDestroy`.
  if (securityTarget) securityTarget->DestroyEnemy();
}

}  // namespace game
