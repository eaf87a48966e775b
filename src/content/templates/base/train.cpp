/*
 * Builds the train, its route and its signs around one game::Train, whose references the helpers
 * fill in. AddTrain makes two children of `parent`: a route object, which stays put with the
 * curve, its points and both camera poses, and the train object, which carries the solid, the
 * parts and the signs. The component must exist before the helpers run, since they reach the
 * object through its owner. Meshes are static, built on the first call and shared by later trains.
 */
#include "content/templates/base/train.h"

#include <fmt/core.h>
#include <array>
#include <vector>

#include "base/travel/train.h"
#include "content/art/architecture.h"
#include "content/art/effects.h"
#include "content/art/icons.h"
#include "content/art/items.h"
#include "content/art/model.h"
#include "content/art/palette.h"
#include "content/art/theme.h"
#include "content/templates/actors/tokens.h"
#include "content/templates/base/fittings.h"
#include "content/templates/base/railway.h"
#include "content/templates/base/site.h"
#include "core/lines/transform_array.h"
#include "engine/animation/bezier_path.h"
#include "engine/graphics/sprite.h"
#include "engine/math/color.h"
#include "engine/ui/canvas.h"
#include "engine/ui/image.h"
#include "engine/ui/text.h"
#include "player/hero/player.h"
#include "screens/hud/menu_ui.h"
#include "screens/hud/screen_pin.h"
#include "screens/travel/journey.h"
#include "screens/travel/train_panel.h"
#include "screens/travel/vehicle_screens.h"

namespace content {
namespace {

using namespace palette;
using namespace architecture;

constexpr float kPlatformDistance = 5;
constexpr float kTrainSpeed = 16;  // Units a second.
// Each camera looks back along this offset, so the stop is in the middle of its view, about 41
// away.
constexpr Vec3 kCameraOffset{30, 28, 0};
// Places both the funnel's mesh and its smoke, which keeps them together if it moves.
constexpr Vec3 kFunnel{0, 3.7F, 5};
// Cells are 116 wide, which leaves 8 between neighbours.
constexpr float kRowStep = 124;

/// The engine without its three missing parts, and one carriage. It runs along z.
Model Chassis() {
  Model train;
  train.Block({0, 0.9F, 3.2F}, {3, 0.6F, 6.8F}, kInk.Shaded(1.5F));
  train.Block({0, 0.5F, 6.6F}, {3, 1, 1.4F}, kRed, {0.7F, 0.2F});
  train.Rod({0, 2.4F, 2.4F}, {0, 2.4F, 5.9F}, 0.7F, kSlate);
  train.Block({0, 1.5F, 1.2F}, {3, 2.9F, 2.5F}, kRed);
  train.Box({0, 3.4F, 1.2F}, {3.06F, 1, 1.5F}, kLamplight).Glow();
  train.Block({0, 4.4F, 1.2F}, {3.6F, 0.45F, 3.1F}, kSlate, {0.7F, 0.95F});
  // One rod becomes four wheels, at z 4 and 5.4 on both sides. The gap behind them, at 1.5, is for
  // the missing pair.
  train.Rod({1.1F, 1, 4}, {1.6F, 1, 4}, 0.62F, kRed, 8).Repeat(2, {0, 0, 1.4F}).MirrorX();

  train.Box({0, 1.1F, -0.6F}, {0.4F, 0.3F, 1.4F}, kInk);
  train.Block({0, 0.9F, -4}, {3, 0.5F, 6}, kInk.Shaded(1.5F));
  train.Block({0, 1.4F, -4}, {3, 2.5F, 5.6F}, kGold);
  train.Block({0, 1.7F, -4}, {3.06F, 0.35F, 5.66F}, kRed);
  train.Box({0, 3, -5.7F}, {3.08F, 0.95F, 1.1F}, kIce).Repeat(3, {0, 0, 1.7F});
  train.Block({0, 3.9F, -4}, {3.6F, 0.55F, 6.2F}, kTeal, {0.6F, 0.96F});
  train.Rod({1.1F, 1, -5.8F}, {1.6F, 1, -5.8F}, 0.62F, kRed, 8).Repeat(2, {0, 0, 3.6F}).MirrorX();
  return train;
}

void AddParts(game::Train& train) {
  // The order is the part number that icons and tokens also use: 0 the wheels, 1 the funnel, 2 the
  // boiler.
  static const std::array<Mesh, game::journey::kTrainPartCount> meshes = [] {
    Model wheels;
    wheels.Add(items::MachinePart(0), {1.65F, 1.5F, 1.5F}).Scale(2.2F).Turn({0, 90, 0}).MirrorX();
    Model funnel;
    funnel.Add(items::MachinePart(1), kFunnel).Scale(2.2F);
    Model boiler;
    boiler.Add(items::MachinePart(2), {0, 2.5F, 4.25F}).Scale(3.3F).Turn({0, 90, 0});
    return std::array{wheels.Build(), funnel.Build(), boiler.Build()};
  }();
  for (const Mesh& mesh : meshes) train.parts.emplace_back(Hidden(Show(train.Owner(), "part", mesh)));
  // The smoke hangs from the last mesh, the boiler, though it starts 1.3 above the funnel's point,
  // so it shows and hides with the boiler.
  effects::Add(*train.parts.back(), effects::Smoke(engine::kWhite, 1.2F), kFunnel + 1.3F * engine::kUp);
  for (int part = 0; part <= game::journey::kLastPart; ++part) train.dropParts.emplace_back(tokens::TrainPart(part));
}

// Rows stand side by side around row 2, so rows 0 to 4 lie at x -248, -124, 0, 124 and 248.
// `needed` is fixed in its label here, and only the count's text is handed to the panel.
game::TrainPanel& AddRow(Object& board, int row, const engine::Sprite& icon, int needed) {
  Object& cell = ui::Group(board, "row", ui::At(kRowStep * static_cast<float>(row - 2), 0, 116, 150));
  ui::Picture(cell, icon, ui::At(0, 28, 92, 92));
  auto& panel = cell.Add<game::TrainPanel>();
  panel.Count = ui::Label(cell, "0", ui::At(-32, -46, 50, 50), 44, engine::kWhite, engine::TextAlign::kRight);
  panel.Panel =
      ui::Label(cell, fmt::format("/{}", needed), ui::At(24, -46, 60, 50), 44, engine::kWhite, engine::TextAlign::kLeft)
          .Owner();
  panel.Done = ui::Picture(cell, icons::Check(), ui::At(0, -44, 64, 64));
  panel.Done->SetActive(false);
  return panel;
}

void AddInformation(game::Train& train, Vec3 pad) {
  Object& sign = Hidden(ui::WorldSign(train.Owner(), "information", pad + Vec3(0, 0.5F, -5)));
  auto& canvas = sign.Require<engine::WorldCanvas>();
  canvas.reach = 450;
  canvas.unit = 0.019F;
  ui::Plate(sign, ui::At(0, 0, 5 * kRowStep + 20, 170), ui::kSmoke);
  train.trainPanelInform = sign;
  // Order matters: the lines below take the first two counts by index, and the parts follow from
  // row 2. With three parts that fills the five cells for which the plate is sized.
  train.trainPanels = {AddRow(sign, 0, icons::Bolt(), game::journey::kLastGenerator),
                       AddRow(sign, 1, icons::Log(), game::journey::kTrackCount)};
  for (int part = 0; part < game::journey::kTrainPartCount; ++part) {
    train.trainPanels.emplace_back(AddRow(sign, 2 + part, icons::MachinePart(part), 1));
  }
  train.transformators = train.trainPanels[0]->Count;
  train.trackText = train.trainPanels[1]->Count;

  auto& pin = sign.Add<game::ScreenPin>();
  pin.offset = {400, 0};
  // Captures nothing and looks up the menu only on a click, so it can run long after this function
  // has returned.
  pin.element = {"pin", [](Object& parent) {
                   ui::IconButton(parent, "train information", icons::Info(), ui::At(0, 0, 120, 120)).OnClick.Add([] {
                     game::Menu().TrainUI->Show();
                   });
                 }};
}

void AddSigns(game::Train& train, Vec3 pad) {
  Object& thing = train.Owner();
  train.icons = {icons::MachinePart(0), icons::MachinePart(1), icons::MachinePart(2),
                 icons::Bolt(),         icons::Log(),          icons::MachinePart(2)};
  train.image = ui::Picture(ui::WorldSign(thing, "wanted", {0, 3, 5}), train.icons.front(), ui::At(0, 0, 130, 130));
  train.arrow = AddArrowSign(thing, pad + Vec3(0, 6, 0));
  train.alarm = AddAlarmSign(thing, pad + Vec3(0, 6, 0));
}

Object& AddCameraPose(Object& parent, Vec3 stop) {
  Object& pose = parent.AddChild("train camera");
  pose.SetPose(stop + kCameraOffset, engine::LookRotation(-kCameraOffset));
  return pose;
}

}  // namespace

game::Train& AddTrain(Object& parent, game::Player& hero, const std::vector<Vec3>& route, Side platform) {
  static const Mesh chassis = Chassis().Build();
  Object& line = parent.AddChild("train route");
  auto& path = line.Add<engine::BezierPath>(route);
  Object& thing = Show(parent, "train", chassis);
  thing.SetPose(path.PointAt(0), path.RotationAt(0));
  AddSolid(thing, {3.6F, 4, 14});

  auto& train = thing.Add<game::Train>();
  train.player = hero;
  train.path = path;
  // A share of the curve a second, not a distance: a route 160 long gives 0.1, or ten seconds from
  // end to end. The route must have some length, as this divides by it.
  train.speed = kTrainSpeed / path.Length();
  train.transformArray = line.Add<game::TransformArray>();
  for (const Vec3& point : route) train.transformArray->transforms.emplace_back(line.AddChild("point", point));
  train.First = AddCameraPose(line, path.PointAt(0));
  train.Second = AddCameraPose(line, path.PointAt(1));
  train.LookCamFirst = thing;
  train.LookCamSecond = thing;

  const Vec3 pad{static_cast<float>(platform) * kPlatformDistance, 0, 0};
  // The zone is 5 by 6 and its middle 4.5 out, a little nearer the train than the mat at 5.
  AddZone(thing, {kPadSize + 1, kPadSize + 2}, pad * 0.9F);
  train.marker = AddLandingMat(thing, pad);
  AddParts(train);
  AddSigns(train, pad);
  AddInformation(train, pad);
  return train;
}

}  // namespace content
