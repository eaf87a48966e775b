/*
 * Decides what the bot builds or repairs next, collects the resources for it and pays at the
 * square. BuildSomething picks a project, Repair a wreck or a broken door; both gather first and
 * pay last. Gather mines nodes one after another and fetches boards from the sawmill if one works.
 * Walking and waiting go through the pilot and let game time pass, so amounts and objects can
 * change between two steps.
 */
#include "bot/builder.h"

#include <fmt/core.h>

#include "base/buildings/fermer_house.h"
#include "base/buildings/set_resourses.h"
#include "base/doors/destroy_door.h"
#include "base/doors/door_fixer.h"
#include "base/power/transformator.h"
#include "base/wood/saw_mill.h"
#include "base/wood/tree.h"
#include "bot/senses.h"
#include "content/templates/base/site.h"
#include "core/level/game_scene.h"

namespace bot {
namespace {

using game::Building;
using game::ResoursesType;

constexpr float kMiningReach = 3.1F;

/// A hotel has no drop point, and takes boards on its pad.
ResoursesType TypeOf(const Building& building) {
  return building.SetResourses ? building.SetResourses->Type : ResoursesType::Board;
}

engine::Vec3 PayingPlace(const Building& building) {
  return building.SetResourses ? building.SetResourses->Position() : content::PadOf(building).Position();
}

}  // namespace

Builder::Builder(Session& session, Pilot& pilot)
    : session_(session),
      pilot_(pilot),
      buildings_(FindAll<Building>()),
      nodes_(FindAll<game::ResoursObject>()),
      fixing_spots_(FindAll<game::DoorFixer>()) {}

void Builder::Gather(ResoursesType type, int amount) {
  const game::SawMill* mill = WorkingSawMill();
  // Boards count as in hand while they are still logs or lie in the mill. With 2 boards and 3 logs
  // held, and 4 logs and 1 board at the mill, 10 are in hand and a need of 10 fells no more trees.
  const auto in_hand = [&] {
    const bool sawn = type == ResoursesType::Board && mill;
    return Held(type) + (sawn ? Held(ResoursesType::Log) + mill->LogStock() + mill->BoardStock() : 0);
  };
  if (type == ResoursesType::Board && !mill) return;
  if (type != ResoursesType::Gear && type != ResoursesType::Log && type != ResoursesType::Board) return;
  while (in_hand() < amount && session_.GameSeconds() < deadline) {
    if (!MineNearest(type != ResoursesType::Gear)) break;
  }
  // The trip is made only if the mill can add something: with 4 boards held and nothing left to
  // saw, min(10, 4) is 4 and he stays away.
  if (type == ResoursesType::Board && Held(type) < std::min(amount, in_hand())) VisitSawMill(amount);
  // The last tokens are still on their way to the counter.
  if (type == ResoursesType::Gear) pilot_.WaitFor([&] { return Held(type) >= amount; }, 2);
}

// Works the first reachable node that is ready. True can also mean that reachable nodes are still
// recovering, so the caller may try again; false means that none is in reach.
bool Builder::MineNearest(bool wood) {
  const auto candidates =
      Around(nodes_, [&](const game::ResoursObject& node) { return wood == (node.Sibling<game::Tree>() != nullptr); });
  bool any = false;
  for (const auto& node : candidates) {
    // Rather than cross the map, he waits for one nearby to grow back.
    if (any && DistanceTo(node->Position()) > 90) break;
    if (!CanReach(node->Position())) continue;
    any = true;
    if (node->IsDestroy || node->Owner().LocalScale().x < 1) continue;
    session_.Doing(wood ? "chop wood" : "mine gears");
    pilot_.WalkTo(node->Position(), kMiningReach);
    // A node may be removed for good, so a dead reference ends the wait as well.
    pilot_.WaitFor([&] { return !node || node->IsDestroy; }, 20);
    return true;
  }
  // This second lets the clock run on; without it the loop in Gather would spin without getting
  // nearer to its deadline.
  if (any) pilot_.Wait(1);
  return any;
}

void Builder::VisitSawMill(int boards_wanted) {
  const game::SawMill* mill = WorkingSawMill();
  if (!mill) return;
  session_.Doing("fetch boards");
  const engine::Vec3 pad = content::PadOf(*mill).Position();
  // If he is already on the pad he leaves it first, so that the walk brings him onto it anew.
  if (DistanceTo(pad) < content::kPadSize) pilot_.StepOff();
  pilot_.WalkTo(pad);
  const auto served = [&] {
    return Held(ResoursesType::Board) >= boards_wanted ||
           Held(ResoursesType::Log) + mill->LogStock() + mill->BoardStock() == 0;
  };
  pilot_.WaitFor(served, 40);
  pilot_.Wait(1);
}

bool Builder::Build(Building& building) {
  // Gathering takes game time in which the building may vanish; the Ref shows that, where the
  // plain reference could not.
  const engine::Ref<Building> project = building;
  const ResoursesType type = TypeOf(building);
  Gather(type, building.NeedToBuild());
  if (!project) return false;
  session_.Doing(fmt::format("build {} {}", building.Owner().Name(), building.Index));
  return Pay(PayingPlace(building), type, building.NeedToBuild());
}

bool Builder::Pay(engine::Vec3 place, ResoursesType type, int need) {
  const int before = Held(type);
  if (before == 0) return false;
  if (DistanceTo(place) < content::kPadSize) pilot_.StepOff();
  pilot_.WalkTo(place);
  // With 15 held and 10 needed he waits for 5 or fewer; with 4 held, for 0. A part payment counts
  // as success too.
  pilot_.WaitFor([&] { return Held(type) <= std::max(0, before - need); }, 3);
  pilot_.Wait(0.3F);
  return Held(type) < before;
}

Building* Builder::NextProject() const {
  auto open = Around(buildings_, [](const Building& building) {
    if (building.IsBuild || (building.SetResourses && !building.SetResourses->IsActive())) return false;
    const ResoursesType type = TypeOf(building);
    const bool by_work =
        type == ResoursesType::Gear || type == ResoursesType::Log || (type == ResoursesType::Board && WorkingSawMill());
    return by_work || Held(type) >= building.NeedToBuild();
  });
  // Whatever lacks least comes first: a need of 10 with 4 held sorts as 6, and a surplus is
  // negative. Reach is tested after the sort, so the search stops at the first project he can get
  // to.
  std::ranges::stable_sort(open, {},
                           [](const auto& building) { return building->NeedToBuild() - Held(TypeOf(*building)); });
  const auto found = std::ranges::find_if(open, [](const auto& building) { return CanReach(PayingPlace(*building)); });
  return found == open.end() ? nullptr : found->Get();
}

bool Builder::HasProjects() const { return NextProject() != nullptr; }

bool Builder::BuildSomething() {
  Building* project = NextProject();
  return project && Build(*project);
}

// Handles one wreck or one door a call; doors get their turn only when no building takes boards.
bool Builder::Repair() {
  auto wrecks = Around(buildings_, [](const Building& building) { return building.IsBuild && building.TakesBoards(); });
  // Generators first: the rest may only lack power.
  std::ranges::stable_partition(wrecks,
                                [](const auto& wreck) { return wreck->template Sibling<game::Transformator>(); });
  if (!wrecks.empty()) {
    const Building& wreck = *wrecks.front();
    Gather(ResoursesType::Board, wreck.BoardsMissing());
    session_.Doing("repair " + wreck.Owner().Name());
    return Pay(content::PadOf(wreck).Position(), ResoursesType::Board, wreck.BoardsMissing());
  }
  const auto doors =
      Around(fixing_spots_, [](const game::DoorFixer& spot) { return spot.DestroyDoor->curentBoardBDestroy < 3; });
  if (doors.empty()) return false;
  const int need = doors.front()->DestroyDoor->Need();
  Gather(ResoursesType::Board, need);
  session_.Doing("repair a door");
  return Pay(doors.front()->Position(), ResoursesType::Board, need);
}

// Call it only while a level runs. Each world has its own mill, and null stands for one that is
// absent, inactive or not built yet.
game::SawMill* Builder::WorkingSawMill() {
  const game::GameScene& level = *game::RunningLevel();
  game::SawMill* mill = (level.World == game::World::First ? level.SawMill : level.SawMillTwo).Get();
  return mill && mill->IsActive() && mill->IsBuild ? mill : nullptr;
}

}  // namespace bot
