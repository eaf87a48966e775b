/*
 * Puts four-legged bodies together from shared parts and supplies the clips that move them. A
 * QuadrupedModel is either merged into one standing Model or built into the meshes of a
 * QuadrupedLook, which AddQuadruped hangs below a "beast". The clips find their targets by child
 * name, so the names given there and in kLegs must match those used in the moves. Key times are
 * fractions of a clip's length.
 */
#include "content/templates/actors/quadruped.h"

#include "content/art/figure.h"

namespace content {
namespace {

using engine::Clip;

struct LegPlace {
  const char* name;
  Vec3 side;
};

// Signs that mirror the right foreleg's hip: a hip of (0.5, 1, 0.8) puts the left hind leg at
// (-0.5, 1, -0.8). The y factor stays 1 so that the legs hang from one height.
constexpr std::array<LegPlace, 4> kLegs{{{"right_foreleg", {1, 1, 1}},
                                         {"left_foreleg", {-1, 1, 1}},
                                         {"right_hind_leg", {1, 1, -1}},
                                         {"left_hind_leg", {-1, 1, -1}}}};

std::vector<Clip::Key> Swing(float degrees) { return {{0, {degrees, 0, 0}}, {0.5F, {-degrees, 0, 0}}}; }

}  // namespace

Model QuadrupedModel::Standing() const {
  const Vec3 middle(0, hip.y, 0);
  Model whole;
  whole.Add(trunk, middle);
  whole.Add(head, middle + neck);
  whole.Add(tail, middle + rump);
  for (const LegPlace& place : kLegs) whole.Add(leg, hip * place.side);
  return whole;
}

QuadrupedLook::QuadrupedLook(const QuadrupedModel& model)
    : trunk(model.trunk.Build()),
      head(model.head.Build()),
      tail(model.tail.Build()),
      leg(model.leg.Build()),
      hip(model.hip),
      neck(model.neck),
      rump(model.rump) {}

Object& AddQuadruped(Object& parent, const QuadrupedLook& look) {
  Object& beast = parent.AddChild("beast");
  // Head and tail hang on the trunk and follow it, while the legs hang on the beast beside it.
  Object& trunk = Show(beast, "trunk", look.trunk, {0, look.hip.y, 0});
  Show(trunk, "head", look.head, look.neck);
  Show(trunk, "tail", look.tail, look.rump);
  for (const LegPlace& place : kLegs) Show(beast, place.name, look.leg, look.hip * place.side);
  return beast;
}

Clip moves::Sniff(float wag_degrees) {
  const Vec3 wag(0, wag_degrees, 0);
  return Clip::Loop(1.6F)
      .Turn("head", {{0, {-6, -10, 0}}, {0.5F, {10, 10, 6}}})
      .Turn("tail", {{0, wag}, {0.17F, -wag}, {0.33F, wag}, {0.5F, -wag}, {0.67F, wag}, {0.83F, -wag}});
}

Clip moves::Trot(float seconds) {
  Clip clip = Clip::Loop(seconds).Turn("head", Swing(6)).Turn("tail", {{0, {0, 25, 0}}, {0.5F, {0, -25, 0}}});
  // x times z is 1 for the right foreleg and left hind leg and -1 for the other two, so diagonal
  // pairs swing together, one from 35 degrees and the other from -35.
  for (const LegPlace& leg : kLegs) clip.Turn(leg.name, Swing(35 * leg.side.x * leg.side.z));
  return clip;
}

Clip moves::Bound(float seconds) {
  Clip clip = Clip::Loop(seconds)
                  .Move("beast", {{0, {0, 0.55F, 0}}, {0.5F, {}}})
                  .Turn("beast", {{0.25F, {9, 0, 0}}, {0.75F, {-11, 0, 0}}})
                  .Turn("tail", Swing(-20));
  // Only z counts here: both forelegs start at -52 degrees and both hind legs at 52, so front and
  // back swing against each other.
  for (const LegPlace& leg : kLegs) clip.Turn(leg.name, Swing(-52 * leg.side.z));
  return clip;
}

Clip moves::Bite(float seconds) {
  return Clip::Loop(seconds)
      .Move("beast", {{0, {}}, {0.35F, {0, 0, -0.4F}}, {kBlowLands, {0, 0.5F, 0.9F}}})
      .Turn("beast", {{0, {}}, {0.35F, {8, 0, 0}}, {kBlowLands, {-18, 0, 0}}})
      .Turn("head", {{0, {}}, {0.42F, {-32, 0, 0}}, {kBlowLands, {24, 0, 0}}});
}

Clip moves::RollOver() {
  return Clip::Once(0.5F)
      .Turn("beast", {{0, {}}, {0.8F, {0, 20, 170}}})
      .Move("beast", {{0, {}}, {0.45F, {0, 2.8F, -0.6F}}, {1, {0, 1.6F, -1}}});
}

}  // namespace content
