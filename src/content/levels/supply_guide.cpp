/*
 * Leads the hero to his next supplies with a marker and a line along the walkable way. Trees and
 * wrecks are gathered once at the start. Each frame then counts how long he has been idle, and
 * past the patience limit the quest panels' shortfalls choose the goal. Trees and wrecks that
 * navigation cannot bring him close to are passed over.
 */
#include "content/levels/supply_guide.h"

#include "base/wood/car_gear.h"
#include "base/wood/saw_mill.h"
#include "base/wood/tree.h"
#include "core/game/game_c.h"
#include "core/level/game_scene.h"
#include "core/save/sls.h"
#include "engine/graphics/line_view.h"
#include "engine/navigation/navigation.h"
#include "engine/scene/clock.h"
#include "engine/scene/scenes.h"
#include "player/hero/player.h"
#include "player/hero/player_body.h"
#include "screens/hud/menu_ui.h"
#include "screens/tutorial/quest_panels.h"
#include "screens/tutorial/tutor.h"

namespace content {
namespace {

using engine::Navigation;
using engine::Object;
using engine::Vec3;
using Nodes = std::vector<engine::Ref<game::ResoursObject>>;

/// Seconds without work before the way is shown, so that it does not blink between two trees.
constexpr float kPatience = 0.6F;

/// A way that ends this near its goal gets there; one that ends farther off has met a fence.
constexpr float kArrival = 4;

// Closer to the goal than this, the marker and the line are hidden.
constexpr float kNear = 2;

const game::PlayerBody& Body() { return *game::Hero()->Model; }

/// With `then`, the one that makes the shortest way on to there.
Object* NearestInReach(Nodes nodes, const Object* then = nullptr) {
  // The list is a copy, so dropping and sorting nodes leaves the caller's alone. With `then`, a
  // tree 5 away and 20 from the mill (25) loses to one 8 away and 10 from it (18).
  const Vec3 hero = Body().Position();
  std::erase_if(nodes, [](const auto& node) { return !node || !node->IsActive() || node->IsDestroy; });
  std::ranges::sort(nodes, {}, [=](const auto& node) {
    const Vec3 at = node->Position();
    return engine::Distance(hero, at) + (then ? engine::Distance(at, then->Position()) : 0);
  });
  // The order comes from straight distances, so a node behind a fence may stand first; path
  // searches run in that order and stop at the first node that can be reached.
  const auto found = std::ranges::find_if(nodes, [hero](const auto& node) {
    const std::vector<Vec3> way = Navigation::FindPath(hero, node->Position()).corners;
    return !way.empty() && engine::Distance(way.back(), node->Position()) < kArrival;
  });
  return found == nodes.end() ? nullptr : &(*found)->Owner();
}

int TimberAtHand() {
  const auto mill = game::RunningLevel()->SawMill;
  return game::SLS::Data().Game.Wood.Value() + mill->LogStock() + mill->BoardStock();
}

}  // namespace

void SupplyGuide::WhenStarted() {
  for (auto* tree : engine::Scenes::FindAll<game::Tree>()) trees_.emplace_back(tree);
  for (auto* wreck : engine::Scenes::FindAll<game::CarGear>()) wrecks_.emplace_back(wreck);
}

// Gear goes before wood, and wood before boards. A gear shortfall with no wreck in reach gives
// null and does not fall through to wood.
Object* SupplyGuide::Source() const {
  const game::MenuUI& menu = game::Menu();
  if (menu.GearQuestPanel->Shortfall() > 0) return NearestInReach(wrecks_);
  Object* sawmill = game::RunningLevel()->Tutor->TargetOf(game::TutorStep::MoveToSawmill);
  if (menu.WoodQuestPanel->Shortfall() > 0) return NearestInReach(trees_, sawmill);
  const int boards = menu.BoardQuestPanel->Shortfall();
  if (boards == 0) return nullptr;
  // Wood, logs and boards count one for one: 5 boards short with 2 wood, 1 log and 1 board makes
  // 4, so a tree is shown; with one more, the sawmill.
  return TimberAtHand() < boards ? NearestInReach(trees_, sawmill) : sawmill;
}

void SupplyGuide::EachFrame() {
  const bool busy = Body().TutorTarget() || Body().MinedNode() || game::GameC::Instance->OnBattle;
  idle_seconds_ = busy ? 0 : idle_seconds_ + engine::Clock::Delta();
  // Source() may search many paths, so it is asked only after the wait.
  const Object* source = idle_seconds_ > kPatience ? Source() : nullptr;
  const bool shown = source && engine::Distance(Body().Position(), source->Position()) > kNear;
  marker->SetActive(shown);
  line->SetActive(shown);
  if (!shown) return;
  marker->SetPosition(source->Position());
  line->points = Navigation::FindPath(Body().Position(), source->Position()).corners;
  for (Vec3& point : line->points) point.y += line_height;
}

}  // namespace content
