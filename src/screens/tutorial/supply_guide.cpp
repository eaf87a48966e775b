#include "screens/tutorial/supply_guide.h"

#include "base/food/food_farm.h"
#include "base/wood/car_gear.h"
#include "base/wood/saw_mill.h"
#include "base/wood/tree.h"
#include "core/game/game_c.h"
#include "core/level/game_scene.h"
#include "core/save/sls.h"
#include "engine/graphics/line_view.h"
#include "engine/navigation/navigation.h"
#include "engine/physics/collider.h"
#include "engine/scene/clock.h"
#include "engine/scene/scenes.h"
#include "player/hero/player.h"
#include "player/hero/player_body.h"
#include "screens/battle/start_wave_button.h"
#include "screens/hud/menu_ui.h"
#include "screens/tutorial/quest_panels.h"
#include "screens/tutorial/tutor.h"
#include "screens/upgrades/worker_screens.h"

namespace game {
namespace {

using engine::Navigation;
using engine::Object;
using engine::Vec3;
using enum TutorStep;

/// Seconds without work before the way is shown, so that it does not blink between two trees.
constexpr float kPatience = 0.6F;

/// A way that ends this near its goal gets there; one that ends farther off has met a fence.
constexpr float kArrival = 4;

/// Nearer than this he is there, and the way is not drawn.
constexpr float kNear = 2;

const PlayerBody& Body() { return *Hero()->Model; }

bool HasSomething(const ResoursObject& node) {
  return node.IsActive() && !node.IsDestroy && node.Owner().Require<engine::Collider>().IsEnabled();
}

/// With `then`, the one that makes the shortest way on to there.
Object* NearestInReach(std::vector<engine::Ref<ResoursObject>> nodes, const Object* then = nullptr) {
  const Vec3 hero = Body().Position();
  std::erase_if(nodes, [](const auto& node) { return !node || !HasSomething(*node); });
  std::ranges::sort(nodes, {}, [=](const auto& node) {
    const Vec3 at = node->Position();
    return engine::Distance(hero, at) + (then ? engine::Distance(at, then->Position()) : 0);
  });
  const auto found = std::ranges::find_if(nodes, [hero](const auto& node) {
    const std::vector<Vec3> way = Navigation::FindPath(hero, node->Position()).corners;
    return !way.empty() && engine::Distance(way.back(), node->Position()) < kArrival;
  });
  return found == nodes.end() ? nullptr : &(*found)->Owner();
}

int TimberAtHand() {
  const auto mill = RunningLevel()->SawMill;
  return SLS::Data().Game.Wood.Value() + mill->LogStock() + mill->BoardStock();
}

bool CanHireLumberjack() {
  UpgradeScreen& sawmill = *Menu().SawMillUIFirst;
  const UpgradeRow row = sawmill.Rows().front();
  return row.IsAtMax() || row.IsAffordable(row.currency.Value());
}

}  // namespace

void SupplyGuide::WhenStarted() {
  for (auto* tree : engine::Scenes::FindAll<Tree>()) trees_.emplace_back(tree);
  for (auto* wreck : engine::Scenes::FindAll<CarGear>()) wrecks_.emplace_back(wreck);
}

void SupplyGuide::EachFrame() {
  if (const Tutor* tutor = Tutor::Current()) Redirect(*tutor);
  ShowSource();
  OfferFight();
}

Object* SupplyGuide::InPlaceOf(Object& target, const Tutor& tutor) const {
  if (const auto* node = target.Get<ResoursObject>()) {
    if (HasSomething(*node)) return &target;
    return StandIn(dynamic_cast<const Tree*>(node) ? trees_ : wrecks_);
  }
  if (&target != Sawmill()) return &target;
  if (tutor.curStep == BuyLumberJack) return CanHireLumberjack() ? &target : Food();
  const int boards = Menu().BoardQuestPanel->Shortfall();
  return boards > 0 && TimberAtHand() < boards ? StandIn(trees_, &target) : &target;
}

// One is kept while it lasts, so that the way does not hop from tree to tree as the hero walks.
Object* SupplyGuide::StandIn(const Nodes& nodes, const Object* then) const {
  const auto* kept = stand_in_ ? stand_in_->Get<ResoursObject>() : nullptr;
  const bool among = std::ranges::any_of(nodes, [kept](const auto& node) { return node.Get() == kept; });
  if (kept && among && HasSomething(*kept)) return stand_in_.Get();
  return NearestInReach(nodes, then);
}

// Only the tutorial's own target is replaced; one that another rule set (a farmer, a gate once its dynamite is held)
// is left alone.
void SupplyGuide::Redirect(const Tutor& tutor) {
  Object* current = Body().TutorTarget().Get();
  if (replaced_ && (replaced_at_ != tutor.curStep || current != stand_in_.Get())) replaced_ = nullptr;
  Object* original = replaced_ ? replaced_.Get() : current;
  if (!original || (!replaced_ && original != tutor.TargetOf(tutor.curStep))) return;

  Object* wanted = InPlaceOf(*original, tutor);
  if (wanted == current) return;
  replaced_ = wanted == original ? nullptr : original;
  replaced_at_ = tutor.curStep;
  stand_in_ = wanted;
  Tutor::PointAt(wanted);
}

Object* SupplyGuide::Source() const {
  const MenuUI& menu = Menu();
  if (menu.GearQuestPanel->Shortfall() > 0) return NearestInReach(wrecks_);
  Object* sawmill = Sawmill();
  if (menu.WoodQuestPanel->Shortfall() > 0) return NearestInReach(trees_, sawmill);
  const int boards = menu.BoardQuestPanel->Shortfall();
  if (boards == 0) return nullptr;
  return TimberAtHand() < boards ? NearestInReach(trees_, sawmill) : sawmill;
}

void SupplyGuide::ShowSource() {
  // A tutorial target that was taken away for want of anything to give still counts as guidance.
  const bool busy = Body().TutorTarget() || replaced_ || Body().MinedNode() || GameC::Instance->OnBattle;
  idle_seconds_ = busy ? 0 : idle_seconds_ + engine::Clock::Delta();
  const Object* source = idle_seconds_ > kPatience ? Source() : nullptr;
  const bool shown = source && engine::Distance(Body().Position(), source->Position()) > kNear;
  marker->SetActive(shown);
  line->SetActive(shown);
  if (!shown) return;
  marker->SetPosition(source->Position());
  line->points = Navigation::FindPath(Body().Position(), source->Position()).corners;
  for (Vec3& point : line->points) point.y += line_height;
}

void SupplyGuide::OfferFight() {
  StartWaveButton& wave = *Menu().StartWaveButton;
  const bool wanted = Menu().DinamitQuestPanel->Shortfall() > 0 && !GameC::Instance->OnBattle;
  if (wanted && !wave.Hand->IsActiveSelf()) {
    wave.ShowWithHand();
    offers_fight_ = true;
  } else if (!wanted && std::exchange(offers_fight_, false)) {
    wave.Hand->SetActive(false);
  }
}

Object* SupplyGuide::Sawmill() const { return RunningLevel()->Tutor->TargetOf(MoveToSawmill); }

Object* SupplyGuide::Food() const {
  const Vec3 hero = Body().Position();
  Object* nearest = nullptr;
  for (FoodFarm* farm : engine::Scenes::FindAll<FoodFarm>()) {
    if (!farm->IsBuild || farm->Grown() == 0) continue;
    if (!nearest || engine::Distance(hero, farm->Position()) < engine::Distance(hero, nearest->Position()))
      nearest = &farm->Owner();
  }
  return nearest;
}

}  // namespace game
