/*
 * Builds the two shafts, an elevator that is completed part by part and a finished lift, around
 * one headframe model. AddShaft gives both their body, solid, walk-in pad and arrow mat, and each
 * public function then adds its own component. The elevator keeps its machine parts as separate
 * hidden objects, with matching tokens and icons, while the lift has its parts merged into a
 * single mesh. The table of mounts places the parts of the elevator, and its first entry places
 * the top part of the lift too.
 */
#include "content/templates/base/shafts.h"

#include <array>
#include <string>
#include <utility>

#include "base/travel/elevator.h"
#include "content/art/architecture.h"
#include "content/art/effects.h"
#include "content/art/icons.h"
#include "content/art/items.h"
#include "content/art/model.h"
#include "content/art/palette.h"
#include "content/art/theme.h"
#include "content/templates/actors/tokens.h"
#include "content/templates/base/fittings.h"
#include "content/templates/base/site.h"
#include "engine/ui/text.h"
#include "player/hero/player.h"
#include "screens/travel/journey.h"

namespace content {
namespace {

using namespace palette;
using namespace architecture;

/// A headframe over a cage.
Model Headframe(Color frame) {
  Model model;
  model.Block({}, {7, 0.5F, 6}, kStone, {0.95F, 0.95F}).Mottle();
  model.Block({0, 0.1F, 0}, {4.2F, 0.45F, 4}, kInk);
  // One leg mirrored twice makes four, which lean inward from 2.6 at the foot to 1.5 at the top.
  model.Beam({2.6F, 0.4F, 2.2F}, {1.5F, 7, 0.6F}, 0.5F, frame).MirrorX().MirrorZ();
  model.Beam({2.1F, 3.6F, -1.4F}, {2.1F, 3.6F, 1.4F}, 0.3F, frame.Shaded(0.8F)).MirrorX();
  model.Beam({-2.4F, 1.5F, -1.9F}, {1.7F, 5.8F, -0.9F}, 0.28F, frame.Shaded(0.8F)).MirrorX();
  model.Block({0, 6.8F, 0}, {4, 0.4F, 2}, kSlate);

  model.Block({0, 0.5F, 0}, {3.2F, 0.2F, 3}, kWood).Paint(engine::kUp, kWoodLight);
  model.Block({1.5F, 0.6F, -1.4F}, {0.16F, 3, 0.16F}, kGold).Repeat(3, {0, 0, 1.4F}).MirrorX();
  model.Block({-0.75F, 0.6F, -1.4F}, {0.12F, 3, 0.12F}, kSteel).Repeat(3, {0.75F, 0, 0});
  model.Block({0, 3.6F, 0}, {3.4F, 0.6F, 3.2F}, kGold, {0.4F, 0.4F});
  model.Block({-2.4F, 0.3F, 2.75F}, {0.6F, 0.25F, 0.3F}, kGold).Repeat(5, {1.2F, 0, 0});
  return model;
}

/// Where each of the elevator's five parts sits, and how large.
struct Mount {
  Vec3 at;
  float scale;
};
// Entry i belongs to part kTrainPartCount + i, so the order matters. An entry left out would still
// compile, with scale 0.
constexpr std::array<Mount, game::journey::kElevatorPartCount> kMounts{{{{0, 8, 0}, 2.2F},
                                                                        {{0, 5.4F, 0}, 1.8F},
                                                                        {{2.7F, 1.2F, 0.4F}, 1.7F},
                                                                        {{-2.6F, 1.3F, 1}, 1.7F},
                                                                        {{1.7F, 5.8F, 1.4F}, 1.4F}}};

Object& AddShaft(Object& parent, std::string name, const Site& site, const Mesh& mesh, float arrow_degrees) {
  Object& thing = AddThing(parent, std::move(name), site.position, site.yaw);
  Show(thing, "body", mesh);
  AddSolid(thing, {7, 4, 6});
  Object& mat = AddMat(thing, AddWalkInPad(thing).LocalPosition(), icons::UpArrow(), kSlate);
  // Both shafts use the same arrow icon; 180 for the elevator and 0 for the lift make it point
  // opposite ways.
  mat.SetLocalRotation(engine::Euler(0, arrow_degrees, 0));
  return thing;
}

}  // namespace

game::Elevator& AddElevator(Object& parent, game::Player& hero, const Site& site) {
  static const Mesh frame = Headframe(kRed).Build();
  Object& thing = AddShaft(parent, "elevator", site, frame, 180);
  auto& elevator = thing.Add<game::Elevator>();
  elevator.player = hero;
  // The body takes slot 0, which shifts the machine parts by one: for i = 2 the object is
  // parts[3], but its token is dropParts[2] and its icon icons[2]. AddShaft must have named the
  // body "body" for this lookup.
  elevator.parts = {thing.Find("body")};
  for (int i = 0; i < game::journey::kElevatorPartCount; ++i) {
    // Part numbers run on from those of the train, so the elevator's first part is number
    // kTrainPartCount and not 0.
    const int part = game::journey::kTrainPartCount + i;
    Object& shown = Hidden(Show(thing, "part", items::MachinePart(part).Build(), kMounts[i].at));
    shown.SetLocalScale(kMounts[i].scale);
    elevator.parts.emplace_back(shown);
    elevator.dropParts.emplace_back(tokens::TrainPart(part));
    elevator.icons.push_back(icons::MachinePart(part));
  }

  // Reads the first icon, so it has to follow the loop that fills `icons`; front() on an empty
  // vector is undefined.
  elevator.image =
      ui::Picture(ui::WorldSign(thing, "wanted", {0, 2.6F, 2}), elevator.icons.front(), ui::At(0, 0, 130, 130));
  elevator.timer = ui::WorldLabel(thing, "", {0, 5, 2.5F}, 72);
  elevator.timer->SetActive(false);
  elevator.alarm = AddAlarmSign(thing, {0, 4.5F, kPadDistance});
  return elevator;
}

game::Lift& AddLift(Object& parent, const Site& site) {
  static const Mesh frame = [] {
    Model lift = Headframe(kWood);
    // Takes place and scale from the elevator's first mount, so the wheel sits alike on both. The
    // last part below has its own place and is mirrored into a pair.
    lift.Add(items::MachinePart(game::journey::kTrainPartCount), kMounts.front().at).Scale(kMounts.front().scale);
    lift.Block({0, 4, 0}, {0.18F, 3, 0.18F}, kSteel);
    lift.Add(items::MachinePart(game::journey::kLastPart), {2.3F, 4.2F, 1.9F}).Scale(1.3F).MirrorX();
    return lift.Build();
  }();
  Object& thing = AddShaft(parent, "lift", site, frame, 0);
  effects::Add(thing, effects::Glitter(kLamplight, 2), {0, 2, 1});
  return thing.Add<game::Lift>();
}

}  // namespace content
