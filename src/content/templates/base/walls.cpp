/*
 * Builds barriers: fences to pay for, palisades that stand from the start, and doors. Fence and
 * palisade share the same stakes and solid, and differ in the building, ghost and drop point that
 * only a fence has. A door keeps a hidden model with gateposts, a leaf of separate boards and a
 * solid stop, and one animator moves leaf and stop together. AddDoor must set the barrier's cost
 * before it calls AddFixingSpot, which reads it back to print the price.
 */
#include "content/templates/base/walls.h"

#include <fmt/core.h>
#include <algorithm>

#include "base/buildings/fance.h"
#include "base/doors/destroy_door.h"
#include "base/doors/door.h"
#include "base/doors/door_fixer.h"
#include "content/art/architecture.h"
#include "content/art/icons.h"
#include "content/art/model.h"
#include "content/art/palette.h"
#include "content/art/theme.h"
#include "content/templates/actors/tokens.h"
#include "content/templates/base/fittings.h"
#include "content/templates/base/site.h"
#include "core/camera/clears_the_view.h"
#include "core/level/layers.h"
#include "core/save/resourses_type.h"
#include "engine/animation/animator.h"
#include "engine/animation/clip.h"
#include "engine/animation/repertoire.h"
#include "engine/math/random.h"
#include "engine/physics/body.h"
#include "engine/physics/collider.h"
#include "engine/ui/text.h"

namespace content {
namespace {

using namespace palette;
using namespace architecture;
using engine::Clip;

constexpr float kFenceHeight = 2.8F;
constexpr float kFenceDropDistance = 3.5F;
constexpr float kDoorPadDistance = 4.5F;
constexpr float kPassage = 7;
constexpr int kBoards = 4;
// Lifts the lowest board of an open door well over the hero's head.
constexpr float kLeafRise = 3.4F;
// The top board rests at 2.71 and rises 3.4 to 6.11, so the posts still reach past it.
constexpr float kPostHeight = 6.8F;

/// Along x, centred on its origin.
Mesh Palisade(float length) {
  // About one stake for each unit: a length of 7.4 gives 7 stakes 1.06 apart. There is at least
  // one, so that a very short stretch doesn't divide by zero.
  const int stakes = std::max(1, static_cast<int>(std::round(length)));
  const float step = length / static_cast<float>(stakes);
  // Seeded by the number of stakes, so a fence looks the same each time it is built.
  engine::Random random(stakes);
  Model model;
  for (int i = 0; i < stakes; ++i) {
    model
        .Add(Stake(kFenceHeight + random.Range(-0.2F, 0.2F), kWood.Shaded(random.Range(0.9F, 1.05F))),
             {step * (static_cast<float>(i) + 0.5F) - length / 2, 0, 0})
        .Turn({0, random.Range(0.0F, 72.0F), 0});
  }
  model.Box({0, 1.2F, 0}, {length, 0.34F, 1.16F}, kWoodDark);
  return model.Build();
}

Object& AddStakes(Object& thing, const Mesh& mesh, float length) {
  Object& stakes = Show(thing, "stakes", mesh);
  // The solid is on the stakes and not on `thing`, so a fence whose stakes are hidden doesn't
  // block the way.
  AddSolid(stakes, {length, kFenceHeight, 1});
  return stakes;
}

Model Gateposts() {
  // Centres each post 4 out. Being 1 wide, it has its inner face at 3.5, just where the passage
  // ends.
  const Vec3 post{kPassage / 2 + 0.5F, 0, 0};
  Model model;
  model.Block(post, {1.5F, 0.7F, 1.5F}, kStone, {0.85F, 0.85F}).Mottle().MirrorX();
  // Tall enough to hold the boards of an open door over the hero's head.
  model.Block(post, {1, kPostHeight, 1}, kWoodDark).MirrorX();
  model.Block(post + Vec3(0, 3.1F, 0), {1.12F, 0.3F, 1.12F}, kSteel).MirrorX();
  model.Block(post + Vec3(0, kPostHeight - 0.4F, 0), {1.12F, 0.3F, 1.12F}, kSteel).MirrorX();
  model.Ball(post + Vec3(0, kPostHeight + 0.35F, 0), 0.52F, kGold).MirrorX();
  model.Block({}, {kPassage, 0.1F, 0.9F}, kSlate);
  return model;
}

Model Plank() {
  Model model;
  model.Box({}, {kPassage, 0.58F, 0.26F}, kWoodLight).Mottle();
  model.Box({kPassage / 2 - 0.6F, 0, 0}, {0.24F, 0.24F, 0.34F}, kSlate).MirrorX();
  return model;
}

// Heights run 0.55, 1.27, 1.99 and 2.71 for the four boards. Odd ones tilt the other way and sit
// 0.2 from the even ones in z.
engine::Transform PlankPose(int index) {
  const auto level = static_cast<float>(index);
  return {{0, 0.55F + 0.72F * level, index % 2 == 0 ? 0.1F : -0.1F},
          engine::Euler(0, 0, index % 2 == 0 ? 2.5F : -3.5F)};
}

/// The boards, and the solid that stops the hero. To open, the boards rise clear over his head, where he still sees
/// them, and the solid sinks into the ground.
void AddLeaf(game::Door& door, game::DestroyDoor& barrier, Object& model) {
  static const Mesh plank = Plank().Build();
  // The clips move children by name, so "leaf" and "stop" must match the names given below. The
  // stop sinks 3.4, more than its own height of 3.
  static const engine::SharedRepertoire slide =
      engine::Repertoire()
          .When("state", game::Door::kOpen,
                Clip::Once(0.1F).Move("leaf", {{0, {0, kLeafRise, 0}}}).Move("stop", {{0, {0, -3.4F, 0}}}),
                {.fade = 0.25F})
          .Otherwise(Clip::Once(0.1F).Move("leaf", {{0, engine::kZero}}).Move("stop", {{0, engine::kZero}}),
                     {.fade = 0.3F});

  // Left out of navigation, so paths can still lead through a shut door.
  AddSolid(model.AddChild("stop"), {kPassage, 3, 0.5F}).SetBlocksNavigation(false);
  Object& leaf = model.AddChild("leaf");
  for (int i = 0; i < kBoards; ++i) {
    Object& object = Show(leaf, "board", plank);
    object.SetLocal(PlankPose(i));
    object.SetLayer(game::layers::kToken);
    // The same size as the plank's main box, so change both together.
    object.Add<engine::BoxCollider>(Vec3(kPassage, 0.58F, 0.26F));
    auto& board = object.Add<game::DoorBoard>();
    board.rb = object.Add<engine::Body>(engine::BodyTraits{.mass = 0.6F});
    // Kinematic, so the board follows the leaf and doesn't fall while it hangs there.
    board.rb->SetKinematic(true);
    barrier.boards.emplace_back(board);
  }
  // Over him while he passes below, and before him when he stands behind it shut.
  leaf.Add<game::ClearsTheView>(0.0F);
  door.animator = model.Add<engine::Animator>(slide);
  door.animator->SetInt("state", game::Door::kShut);
}

void AddFixingSpot(game::DestroyDoor& barrier, Object& model) {
  Object& spot = Hidden(model.AddChild("fixing spot", {0, 0, kDoorPadDistance}));
  spot.SetLocalRotation(engine::Euler(0, 180, 0));
  AddZone(spot, kPadZone);
  auto& fixer = spot.Add<game::DoorFixer>();
  fixer.DestroyDoor = barrier;
  fixer.board = tokens::Payment(game::ResoursesType::Board);
  barrier.fixing_spot = fixer;
  barrier.cost = AddPriceSquare(spot, engine::kZero, game::ResoursesType::Board, ui::kOrange).amount;
  barrier.cost->SetNumber(barrier.FixCost);
  // Hangs from the model and not from the hidden spot, so it can show while the spot doesn't.
  barrier.marker = AddIconSign(model, {0, 4.5F, 0}, icons::Hammer());
}

}  // namespace

game::Fance& AddFence(Object& parent, const Stretch& stretch) {
  const float length = engine::Distance(stretch.from, stretch.to);
  Object& thing =
      AddThingAlong(parent, fmt::format("fence_{}", stretch.index), stretch.from, stretch.to, stretch.near_side);
  auto& fence = AddBuilding<game::Fance>(thing, stretch.index, stretch.cost);
  // Made anew for each fence, since lengths differ, and used for both the stakes and the ghost.
  const Mesh mesh = Palisade(length);
  fence.fance = Hidden(AddStakes(thing, mesh, length));
  AddRaisingDust(*fence.fance, length / 3);
  AddGhost(fence, mesh);
  AddDropPoint(fence, AddPad(thing, kFenceDropDistance).LocalPosition(), stretch.resource);
  return fence;
}

Object& AddPalisade(Object& parent, Vec3 from, Vec3 to) {
  const float length = engine::Distance(from, to);
  // A palisade has no drop point, so nothing here depends on the near side and `from` serves for
  // it.
  Object& thing = AddThingAlong(parent, "palisade", from, to, from);
  AddStakes(thing, Palisade(length), length);
  return thing;
}

game::Door& AddDoor(Object& parent, const Site& site, int fix_cost, float board_hp) {
  static const Mesh posts = Gateposts().Build();
  static const Mesh shut = [] {
    Model whole = Gateposts();
    // Takes only the position, so the ghost's boards lie level.
    for (int i = 0; i < kBoards; ++i) whole.Add(Plank(), PlankPose(i).position);
    return whole.Build();
  }();
  auto& door = AddBuilding<game::Door>(parent, fmt::format("door_{}", site.index), site);
  Object& thing = door.Owner();
  AddZone(thing, {kPassage, 5.6F});
  AddGhost(door, shut);
  AddDropPoint(door, AddPad(thing, kDoorPadDistance).LocalPosition(), site.resource);

  Object& model = Hidden(Show(thing, "model", posts));
  door.TurtnOnModel = model;
  AddRaisingDust(model, 3);
  for (const float side : {-1.0F, 1.0F}) AddSolid(model, {1, 4, 1}, {side * (kPassage / 2 + 0.5F), 0, 0});

  Object& line = model.AddChild("barrier");
  line.SetLayer(game::layers::kBarrier);
  // Eight wide against a passage of 7, so it reaches the middle of each post.
  engine::AddTrigger<engine::BoxCollider>(line, Vec3(kPassage + 1, 4, 2.4F), Vec3(0, 2, 0));
  auto& barrier = line.Add<game::DestroyDoor>();
  barrier.Door = door;
  barrier.FixCost = fix_cost;
  barrier.baseHp = board_hp;
  AddLeaf(door, barrier, model);
  AddFixingSpot(barrier, model);
  return door;
}

}  // namespace content
