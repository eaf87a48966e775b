/*
 * Assembles the sawmill: a building with a pad, a wide zone for deliveries, stacks of logs and
 * boards, a spinning saw and an animated sawyer. AddSawMill first sets up the building and the
 * marker points around its pad, then erects the model and hangs the moving parts on it. Saw and
 * sawyer have separate animators, both handed to the mill, and both work when their "state" equals
 * kSawing. The layout constants are shared by the static model, the stacks, the markers and the
 * effects, so moving a yard or the blade moves all that belongs to it.
 */
#include "content/templates/base/sawmill.h"

#include "base/buildings/walk_in_pad.h"
#include "base/wood/saw_mill.h"
#include "content/art/architecture.h"
#include "content/art/effects.h"
#include "content/art/figure.h"
#include "content/art/icons.h"
#include "content/art/items.h"
#include "content/art/model.h"
#include "content/art/palette.h"
#include "content/art/trap_models.h"
#include "content/templates/actors/tokens.h"
#include "content/templates/actors/workers.h"
#include "content/templates/base/fittings.h"
#include "content/templates/base/site.h"
#include "core/save/records.h"
#include "engine/animation/animator.h"
#include "engine/animation/clip.h"
#include "engine/animation/repertoire.h"

namespace content {
namespace {

using namespace palette;
using namespace architecture;
using engine::Clip;

constexpr Vec3 kBlade{0, 1.35F, 1.5F};
// Logs lie on the +x side and boards on the -x side. The torso angles in SawingRound rely on this.
constexpr Vec3 kLogYard{4.7F, 0.3F, 0.2F};
constexpr Vec3 kBoardYard{-4.7F, 0.3F, 0.2F};
constexpr int kSawing = 1;

Model UprightBlade(float scale) {
  Model blade;
  blade.Add(trap_models::Blade()).Turn({90, 0, 0}).Scale(scale);
  return blade;
}

Facade Mill() {
  Facade mill;
  Model& body = mill.body;
  body.Block({}, {13, 0.3F, 6}, kWoodDark).Paint(engine::kUp, kDirt.Shaded(0.9F));
  body.Block({0, 0, -2.75F}, {6, 4.6F, 0.3F}, kRed);
  body.Block({2.9F, 0, -2.7F}, {0.42F, 4.8F, 0.42F}, kCream).Repeat(2, {0, 0, 1.7F}).MirrorX();
  body.Roof({0, 4.6F, -1.9F}, {7, 1.1F, 3}, kLeafDark);
  body.Add(Emblem(UprightBlade(0.42F), kRed, 1.05F), {0, 5.9F, -0.7F});
  body.Block({2.3F, 0.3F, kBlade.z}, {0.35F, 1, 1.2F}, kWoodDark).MirrorX();
  body.Block({0, 1.2F, kBlade.z}, {5.8F, 0.25F, 1.5F}, kWood).Paint(engine::kUp, kWoodLight);
  body.Rounded({0, 0.75F, kBlade.z + 0.4F}, {1.8F, 0.9F, 1.3F}, 0.2F, kTeal);
  body.Cone({-1.5F, 0.3F, 2.5F}, 0.6F, 0.45F, kLamplight, 6);
  for (const Vec3& yard : {kLogYard, kBoardYard}) {
    // The two repeats multiply: one post becomes two along x, then four around the yard, at 1.55
    // and 1.2 either side of its middle.
    body.Block(yard + Vec3(-1.55F, 0, -1.2F), {0.22F, 2.2F, 0.22F}, kWood)
        .Repeat(2, {3.1F, 0, 0})
        .Repeat(2, {0, 0, 2.4F});
  }
  AddLantern(mill, {2.9F, 3.2F, -0.6F});
  return mill;
}

void AddStacks(game::SawMill& mill, Object& model) {
  static const Mesh log = [] {
    Model one;
    one.Add(items::Log()).Scale({2.9F, 1.6F, 1.6F}).Turn({0, 90, 0});
    return one.Build();
  }();
  static const Mesh layer = [] {
    Model boards;
    boards.Block({-0.95F, 0, 0}, {0.85F, 0.24F, 3.8F}, kWood)
        .Paint(engine::kUp, kWoodLight)
        .Repeat(3, {0.95F, 0, 0})
        .Mottle();
    return boards.Build();
  }();
  // A pyramid of 3, 2 and 1, listed from the bottom up so that a log comes after those it rests
  // on. Place {-0.5, 1} lands at x = 4.7 - 0.475 = 4.225 and y = 0.3 + 0.48 + 0.82 = 1.6.
  for (const Vec2& place : {Vec2{0, 0}, {-1, 0}, {1, 0}, {-0.5F, 1}, {0.5F, 1}, {0, 2}}) {
    mill.wood.emplace_back(
        Hidden(Show(model, "logs", log, kLogYard + Vec3(0.95F * place.x, 0.48F + 0.82F * place.y, 0))));
  }
  // Also from the bottom up: layers 0.24 thick sit 0.28 apart, the eighth at y = 0.3 + 7 * 0.28 =
  // 2.26. The alternating yaw keeps the pile from looking like one solid block.
  for (int i = 0; i < 8; ++i) {
    const Vec3 at = kBoardYard + Vec3(0, 0.28F * static_cast<float>(i), 0);
    mill.board.emplace_back(Hidden(Show(model, "boards", layer, at, {0, i % 2 == 0 ? 2 : -3, 0})));
  }
}

engine::Animator& AddSaw(Object& model) {
  static const Mesh blade = UprightBlade(1.15F).Build();
  static const engine::SharedRepertoire whirl =
      engine::Repertoire().When("state", kSawing, Clip::Loop(0.45F).Spin("", {0, 0, 360}));
  return Show(model, "saw", blade, kBlade).Add<engine::Animator>(whirl);
}

/// He swings from the logs over the saw to the boards.
Clip SawingRound() {
  // Times are shares of the loop, so "Saw" at 0.4 falls 0.6 into a round of 1.5. The torso faces
  // the logs at 65 degrees, is over the blade from 0.35 to 0.55 and reaches the boards at 0.8,
  // just before "DropBoard". Move the marks along with these keys.
  return Clip::Loop(1.5F)
      .Turn("torso", {{0, {12, 65, 0}}, {0.35F, {18, 0, 0}}, {0.55F, {18, -10, 0}}, {0.8F, {12, -65, 0}}})
      .Hold("left_arm", {-70, 0, 0})
      .Hold("right_arm", {-70, 0, 0})
      .Mark(0.02F, "PickUpLog")
      .Mark(0.4F, "Saw")
      .Mark(0.45F, "PickUpBoard")
      .Mark(0.82F, "DropBoard");
}

engine::Animator& AddSawyer(Object& model) {
  static const FigureLook look = [] {
    FigureModel sawyer = Dress({.shirt = kCream, .trousers = kLeafDark, .girth = 1.2F});
    sawyer.head.Add(hats::Helmet(kGold));
    return FigureLook(sawyer);
  }();
  static const Mesh log = items::Log().Build();
  static const Mesh board = items::Board().Build();
  static const engine::SharedRepertoire work =
      engine::Repertoire()
          .When("state", kSawing, SawingRound(), {.speed = "SawSpeed", .whole = true})
          .Otherwise(moves::Idle());

  Object& sawyer = model.AddChild("sawyer", {0, 0.3F, -0.2F});
  const Figure figure = AddFigure(sawyer, look);
  auto& props = sawyer.Add<game::SawMiilChsr>();
  // Log and board hang from the torso, so they swing with him. Both start hidden, and the marks of
  // the clip drive the changes.
  props.log = Hidden(Show(figure.torso, "log", log, {0, 0.8F, 1.2F}));
  props.board = Hidden(Show(figure.torso, "board", board, {0, 0.8F, 1.2F}));
  // Added to the model and not to the sawyer, so the chips stay above the blade while he turns.
  props.blood = effects::Add(model, effects::Waiting(effects::Chips(kLamplight, 12)), kBlade + engine::kUp);

  auto& animator = sawyer.Add<engine::Animator>(work);
  // The names must match the marks in SawingRound letter for letter. The handlers hold `props` by
  // reference, which relies on it living as long as the animator on the same object.
  animator.On("PickUpLog", [&props] { props.PickUpLog(); });
  animator.On("Saw", [&props] { props.Saw(); });
  animator.On("PickUpBoard", [&props] { props.PickUpBoard(); });
  animator.On("DropBoard", [&props] { props.DropBoard(); });
  return animator;
}

}  // namespace

game::SawMill& AddSawMill(Object& parent, const Site& site, game::World world, bool built) {
  static const Look look(Mill());
  auto& mill = AddBuilding<game::SawMill>(parent, "sawmill", site);
  Object& thing = mill.Owner();
  mill.indexMakers = site.index;
  mill.world = world;
  mill.IsBuild = built;
  mill.boardObj = tokens::FlyBoard();
  mill.lumberjack = LumberjackTemplate();
  AddPlot(mill, {13, 3, 6});

  // The whole front answers, so that lumberjacks unload without crowding the hero's pad.
  Object& mat = AddPad(thing);
  const Vec3 pad = mat.LocalPosition();
  // 9 wide and centred 1 to the side, it spans -3.5 to 5.5 about the pad. The delivery point at
  // 3.5 is inside it, the lumberjacks' place at 8 outside.
  AddZone(thing, {9, kPadZone.y}, pad + Vec3(1, 0, 0));
  game::WalkInPad::Of(thing).SetMat(mat, kPadZone);
  AddDropPoint(mill, pad, site.resource);
  mill.MoveLumberJackPosition = thing.AddChild("delivery", pad + Vec3(3.5F, 0, -0.5F));
  mill.lumberSpawnPos = thing.AddChild("lumberjacks", pad + Vec3(8, 0, 0));
  mill.PointWood = thing.AddChild("log yard", kLogYard + engine::kUp);
  mill.PointLog = thing.AddChild("board yard", kBoardYard + 2.0F * engine::kUp);

  // Has to come before the stacks, saw and sawyer, which become children of the model it returns.
  Object& model = Erect(mill, look);
  AddMat(model, pad, icons::Board(), kLeafDark);
  AddStacks(mill, model);
  mill.greender = AddSaw(model);
  mill.worker = AddSawyer(model);
  return mill;
}

}  // namespace content
