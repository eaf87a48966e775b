#include "screens/tutorial/supply_guide.h"

#include "base/buildings/player_hospital.h"
#include "base/doors/destroy_door.h"
#include "base/doors/door.h"
#include "base/doors/door_fixer.h"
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

using engine::Flat;
using engine::Navigation;
using engine::Object;
using engine::Vec3;
using enum TutorStep;

/// Seconds without work before the way is shown, so that it does not blink between two trees.
constexpr float kPatience = 0.6F;

/// A way that ends this near its goal gets there; one that ends farther off has met a fence.
constexpr float kArrival = 4;

/// How much nearer another must be than the one that the way leads to before it leads there instead.
constexpr float kHop = 5;

/// Nearer than this he is there, and the way is not drawn.
constexpr float kNear = 2;

/// Below this share of his health, the way leads to the first-aid tent between fights.
constexpr float kHurtShare = 0.8F;

const PlayerBody& Body() { return *Hero()->Model; }

bool HasSomething(const ResoursObject& node) {
  return node.IsActive() && !node.IsDestroy && node.Owner().Require<engine::Collider>().IsEnabled();
}

/// A barrier is broken, as the player sees it, while its repair marker shows.
bool IsBroken(const DoorFixer& spot) {
  const DestroyDoor& barrier = *spot.DestroyDoor;
  return barrier.Door->IsBuild && barrier.marker && barrier.marker->IsActive();
}

/// The one that a player would take for the nearest, as the crow flies from where he stands, of those wanted that a
/// way reaches. Where he stands among them, it is one of those, even when another lies nearer where the wood goes.
template <class Node, class Wanted>
Object* NearestInReach(std::vector<engine::Ref<Node>> nodes, Wanted wanted) {
  const Vec3 hero = Body().Position();
  std::erase_if(nodes, [&wanted](const auto& node) { return !node || !wanted(*node); });
  std::ranges::sort(nodes, {},
                    [hero](const auto& node) { return engine::Distance(Flat(hero), Flat(node->Position())); });
  const auto found = std::ranges::find_if(nodes, [hero](const auto& node) {
    const std::vector<Vec3> way = Navigation::FindPath(hero, node->Position()).corners;
    return !way.empty() && engine::Distance(way.back(), node->Position()) < kArrival;
  });
  return found == nodes.end() ? nullptr : &(*found)->Owner();
}

Object* NearestInReach(std::vector<engine::Ref<ResoursObject>> nodes) {
  return NearestInReach(std::move(nodes), HasSomething);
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
  for (auto* spot : engine::Scenes::FindAll<DoorFixer>()) repair_spots_.emplace_back(spot);
}

void SupplyGuide::EachFrame() {
  WatchBase();
  if (const Tutor* tutor = Tutor::Current()) Redirect(*tutor);
  ShowSource();
  OfferFight();
}

Object* SupplyGuide::InPlaceOf(Object& target, const Tutor& tutor) const {
  if (Object* urgent = Urgent()) return urgent;
  if (const auto* node = target.Get<ResoursObject>()) {
    if (HasSomething(*node)) return &target;
    return StandIn(dynamic_cast<const Tree*>(node) ? trees_ : wrecks_);
  }
  if (&target != Sawmill()) return &target;
  if (tutor.curStep == BuyLumberJack) return CanHireLumberjack() ? &target : Food();
  const int boards = Menu().BoardQuestPanel->Shortfall();
  return boards > 0 && TimberAtHand() < boards ? StandIn(trees_) : &target;
}

// One is kept while it lasts and no other stands clearly nearer, so that the way does not hop between two trees as
// the hero walks, yet leads to those he comes among.
Object* SupplyGuide::StandIn(const Nodes& nodes) const {
  Object* nearest = NearestInReach(nodes);
  const auto* kept = stand_in_ ? stand_in_->Get<ResoursObject>() : nullptr;
  const bool among = std::ranges::any_of(nodes, [kept](const auto& node) { return node.Get() == kept; });
  if (!kept || !among || !HasSomething(*kept) || !nearest) return nearest;
  const Vec3 hero = Flat(Body().Position());
  const bool nearer =
      engine::Distance(hero, Flat(nearest->Position())) + kHop < engine::Distance(hero, Flat(kept->Position()));
  return nearer ? nearest : stand_in_.Get();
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
  if (Object* urgent = Urgent()) return urgent;
  const MenuUI& menu = Menu();
  if (menu.GearQuestPanel->Shortfall() > 0) return NearestInReach(wrecks_);
  if (menu.WoodQuestPanel->Shortfall() > 0) return NearestInReach(trees_);
  const int boards = menu.BoardQuestPanel->Shortfall();
  return boards == 0 ? nullptr : BoardsFor(boards);
}

Object* SupplyGuide::BoardsFor(int boards) const {
  return TimberAtHand() < boards ? NearestInReach(trees_) : Sawmill();
}

void SupplyGuide::ShowSource() {
  // A tutorial target that was taken away for want of anything to give still counts as guidance.
  const bool busy = Body().TutorTarget() || replaced_ || Body().MinedNode() || GameC::Instance->OnBattle;
  idle_seconds_ = busy ? 0 : idle_seconds_ + engine::Clock::Delta();
  const Object* source = idle_seconds_ > kPatience || (!busy && Urgent()) ? Source() : nullptr;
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
  // What keeps the next wave out comes before the wave.
  const bool wanted = Menu().DinamitQuestPanel->Shortfall() > 0 && !GameC::Instance->OnBattle && !Urgent();
  if (wanted && !wave.Hand->IsActiveSelf()) {
    wave.ShowWithHand();
    offers_fight_ = true;
  } else if (!wanted && std::exchange(offers_fight_, false)) {
    wave.Hand->SetActive(false);
  }
}

Object* SupplyGuide::Sawmill() const { return RunningLevel()->Tutor->TargetOf(MoveToSawmill); }

// He is healed standing where he wakes after a fall. Once led there, he is led there until he is whole.
void SupplyGuide::WatchBase() {
  const PlayerBody& body = Body();
  const GameScene& level = *RunningLevel();
  const auto world = static_cast<std::size_t>(level.World);
  const bool between_fights = !GameC::Instance->OnBattle && !level.IsStartWave && !body.IsDead;
  const bool hurt = body.CurHp < (first_aid_ ? body.Hp : kHurtShare * body.Hp);
  const bool has_tent = world < level.PlayerHospitals.size() && level.PlayerHospitals[world];
  first_aid_ = hurt && has_tent && between_fights ? level.PlayerHospitals[world]->Stand.Get() : nullptr;
  urgent_ = first_aid_ ? first_aid_.Get() : between_fights ? Mending() : nullptr;
}

Object* SupplyGuide::Mending() const {
  Object* spot = NearestInReach(repair_spots_, IsBroken);
  if (!spot) return nullptr;
  const int missing = spot->Require<DoorFixer>().DestroyDoor->Need() - SLS::Data().Game.Board.Value();
  return missing > 0 ? BoardsFor(missing) : spot;
}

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
