/*
 * Moves the hero about frame by frame: walks him along navigation paths, waits, fights, and
 * answers the screens that come up meanwhile. Walking, waiting and fighting all go through
 * ClearTheScreen, which plays frames until HandlePopUp finds nothing more to do. Frames are played
 * through the session, so LevelChanged or Stuck can be thrown out of the middle of an errand. The
 * route, its age and the count of blocked frames carry over between calls of StepToward, so WalkTo
 * drops the old route before it heads for a new point.
 */
#include "bot/pilot.h"

#include "bot/senses.h"
#include "core/level/game_scene.h"
#include "enemies/kinds/enemy_security.h"
#include "engine/navigation/navigation.h"
#include "engine/scene/clock.h"
#include "player/hero/player.h"
#include "player/hero/player_body.h"
#include "player/weapons/weapon.h"
#include "screens/battle/lose_ui.h"
#include "screens/rewards/purchase_chest.h"
#include "screens/rewards/rewarded_chest_ui.h"
#include "screens/upgrades/resource_exchange_ui.h"
#include "screens/upgrades/trap_updute.h"
#include "screens/weapons/inventori_ui.h"
#include "screens/weapons/upgrade_panel.h"
#include "services/adverts/local_ad_mediation.h"
#include "services/shop/game_purchase.h"

namespace bot {
namespace {

using engine::Vec3;
using game::Menu;

constexpr int kReplanFrames = 12;
constexpr float kCornerReach = 0.6F;
constexpr float kLongestWalk = 45;
// Caps the distance at which a hurt hero runs from the nearest enemy: a weapon reach of 10 makes
// it 6, a reach of 20 leaves it at 7.
constexpr float kTooClose = 7;
constexpr float kOnScreen = 11;  // A player wants to see a boss, however far his weapon carries.
constexpr float kWholeWorld = 280;

/// The way that leads farthest from the enemies without running into anything.
Vec3 WayOut(const std::vector<game::FarmMonster*>& enemies) {
  constexpr float kLeap = 6;
  Vec3 best;
  float least_danger = std::numeric_limits<float>::max();
  // Twelve headings are tried. One counts only if the path to a point 6 away ends within 0.5 of it
  // and is at most 7 long; a longer one would be a detour around something.
  for (int degrees = 0; degrees < 360; degrees += 30) {
    const Vec3 direction = engine::Euler(0, static_cast<float>(degrees), 0) * engine::kForward;
    const Vec3 landing = HeroPosition() + direction * kLeap;
    const engine::Path path = engine::Navigation::FindPath(HeroPosition(), landing);
    if (path.corners.empty() || engine::Distance(engine::Flat(path.corners.back()), landing) > 0.5F ||
        path.Length() > kLeap + 1)
      continue;
    float danger = 0;
    // Closeness to the landing weighs fully and closeness to the point halfway there by half, so
    // that running past one enemy to escape another costs something. An enemy 4 from the landing
    // and 1 from the midpoint adds 0.2 + 0.25.
    for (const game::FarmMonster* enemy : enemies) {
      danger += 1 / (1 + engine::Distance(enemy->Position(), landing)) +
                0.5F / (1 + engine::Distance(enemy->Position(), landing - direction * (kLeap / 2)));
    }
    if (danger >= least_danger) continue;
    least_danger = danger;
    best = direction;
  }
  return best;
}

}  // namespace

bool Pilot::WalkTo(Vec3 point, float within) {
  const double deadline = session_.GameSeconds() + kLongestWalk;
  route_.clear();
  while (DistanceTo(point) > within && session_.GameSeconds() < deadline) StepToward(point);
  session_.LetGo();
  // Running out of time close by still counts as arriving: with a reach of 0.8, he may end up to
  // 1.8 away.
  return DistanceTo(point) <= within + 1;
}

void Pilot::StepToward(Vec3 point) {
  ClearTheScreen();
  const Vec3 here = HeroPosition();
  if (route_.empty() || ++route_age_ > kReplanFrames) {
    const engine::Path path = engine::Navigation::FindPath(here, point);
    // Stored back to front, so that a corner he has reached comes off with pop_back.
    route_.assign(path.corners.rbegin(), path.corners.rend());
    route_age_ = 0;
  }
  while (!route_.empty() && DistanceTo(route_.back()) < kCornerReach) route_.pop_back();
  Vec3 direction = engine::Normalized(engine::Flat((route_.empty() ? point : route_.back()) - here));

  // Caught on something, he feels his way to one side and then to the other.
  const bool blocked =
      engine::Distance(std::exchange(last_position_, here), here) < 0.02F && engine::Clock::Delta() > 0;
  blocked_frames_ = blocked ? blocked_frames_ + 1 : 0;
  // From the 21st blocked frame the heading turns by -80 degrees, from the 40th by +80, then by
  // turns every 20 frames. The first frame that moves him sets the count back to zero.
  if (blocked_frames_ > 20) direction = engine::Euler(0, blocked_frames_ / 20 % 2 == 0 ? 80.0F : -80.0F, 0) * direction;
  session_.Steer(direction);
}

bool Pilot::WaitFor(const Condition& condition, float seconds) {
  session_.LetGo();
  const double deadline = session_.GameSeconds() + seconds;
  // A screen that is kept open may stop game time.
  for (float frozen = 0; session_.GameSeconds() < deadline && frozen < seconds; session_.Tick()) {
    ClearTheScreen();
    if (condition()) return true;
    // Behind a kept screen the deadline in game time might never come, so these frames are counted
    // too and end the wait.
    if (keep_open) frozen += Session::kFrameSeconds;
  }
  // Asked once more, since the last frame played may have fulfilled it.
  return condition();
}

void Pilot::Wait(float seconds) {
  WaitFor([] { return false; }, seconds);
}

void Pilot::StepOff(float distance) {
  const Vec3 aside = HeroPosition() + engine::kRight * distance;
  WalkTo(engine::Navigation::NearestPoint(aside).value_or(aside));
}

void Pilot::ClearTheScreen() {
  while (HandlePopUp()) session_.Tick();
}

// True means that something was dealt with or is still pending, so the caller plays a frame and
// asks again.
bool Pilot::HandlePopUp() {
  if (Session::Adverts().Showing()) {
    WatchAdvert();
    return true;
  }
  if (Menu().loseUI->IsActive()) {
    AnswerDefeat();
    return true;
  }
  if (const game::RewardedChestUI& chest = *Menu().RewardedChestUI; chest.IsActive()) {
    if (chest.rewardBtn->IsActive()) session_.Push(*chest.rewardBtn);
    return true;
  }
  if (const game::PurchaseChest& chest = *Menu().PurchaseChest; chest.IsActive()) {
    if (chest.get->IsActive()) session_.Push(*chest.get);
    return true;
  }
  // Adverts, defeats and chests are checked above this, so they are answered even while a screen
  // is kept open.
  if (keep_open) return false;
  const std::array<const engine::Component*, 6> screens{Menu().aboutUI.Get(),      Menu().GamePurchase.Get(),
                                                        Menu().UpgradePanel.Get(), Menu().InventoriUI.Get(),
                                                        Menu().TrapUpduteUI.Get(), Menu().ResourceExchangeUI.Get()};
  for (const engine::Component* screen : screens) {
    if (!screen->IsActive()) continue;
    Idle(0.3F);
    if (session_.Push(*screen, "close")) return true;
  }
  return false;
}

void Pilot::WatchAdvert() {
  session_.LetGo();
  if (Session::Adverts().HasRunOut()) session_.Push(*Session::Adverts().close_button);
}

void Pilot::AnswerDefeat() {
  const game::LoseUI& screen = *Menu().loseUI;
  Idle(2.2F);
  // One revival is tried per fight, as Fight sets the count back to zero. If the button cannot be
  // pushed, the defeat is taken as a loss.
  if (session_.options.adverts && revivals_++ == 0 && session_.Push(screen, "revive")) return;
  // Counted before the tap, because the frames that the tap plays may throw LevelChanged.
  session_.CountLoss();
  session_.Push(*screen.noThanksBtn);
}

void Pilot::Idle(float real_seconds) {
  session_.LetGo();
  // Counts frames instead of reading the game clock, so it ends even while game time stands still.
  for (float waited = 0; waited < real_seconds; waited += Session::kFrameSeconds) session_.Tick();
}

void Pilot::Fight(const Condition& over, const std::optional<Vec3>& post) {
  constexpr float kWaitAtPost = 14;
  constexpr int kFramesOfADecision = 6;
  const double leave_post = session_.GameSeconds() + kWaitAtPost;
  revivals_ = 0;
  while (!over()) {
    ClearTheScreen();
    std::vector<game::FarmMonster*> enemies = EnemiesWithin(30);
    // With a post and nobody near, he holds it for the first 14 seconds. After that, or without a
    // post, he looks across the whole world.
    if (enemies.empty() && !(post && session_.GameSeconds() < leave_post)) {
      enemies = EnemiesWithin(kWholeWorld);
      std::erase_if(enemies, [](const game::FarmMonster* enemy) { return enemy->Sibling<game::EnemySecurity>(); });
      const auto open =
          std::ranges::find_if(enemies, [](const game::FarmMonster* enemy) { return CanReach(enemy->Position()); });
      // The list is nearest first, so this drops everyone in front of the nearest enemy he can
      // reach. If he can reach none, it ends up empty and the post, if any, becomes the target.
      enemies.erase(enemies.begin(), open);
    }
    const float reach = game::Hero()->CurWeapon->AttakeDistance;
    const std::optional<Vec3> target = enemies.empty() ? post : enemies.front()->Position();
    const float gap = target ? DistanceTo(*target) : 0;
    // Like most players, he stands his ground until it hurts.
    const bool threatened =
        IsHurt() && !enemies.empty() && enemies.front()->Agent && gap < std::min(kTooClose, reach * 0.6F);
    // With a reach of 20 he closes in to 17, or to 11 when the level has a boss. At his post, 2 is
    // near enough.
    const bool far =
        target && gap > (enemies.empty() ? 2 : std::min(reach * 0.85F, game::RunningLevel()->Boss ? kOnScreen : reach));
    const Vec3 way_out = threatened ? WayOut(enemies) : engine::kZero;

    for (int frame = 0; frame < kFramesOfADecision; ++frame) {
      if (threatened) {
        session_.Steer(way_out);
      } else if (far) {
        StepToward(*target);
      } else {
        session_.LetGo();
        session_.Tick();
      }
    }
  }
  session_.LetGo();
}

}  // namespace bot
