/*
 * Builds the places that enemies come from, plus the dead tree and graves around them. Openings
 * are faked with flat, near-black shapes laid over the ground or the rock, framed by stones or
 * soil that hide their edges. Roughening and mottling are applied to the solids around an opening
 * and not to the dark shapes.
 */
#include "content/art/haunts.h"

#include "content/art/palette.h"

namespace content::haunts {
namespace {

using namespace palette;

// The dark of the openings; each surface in this colour is also given `Glow`.
constexpr Color kGloom = Color::Hex(0x160f22);

}  // namespace

Model Hollow(Color rock, Color cap) {
  constexpr int kStones = 7;
  Model model;
  model.Lathe({-1.5F, 0, 0}, {{4.8F, 0}, {4.2F, 3.4F}, {2.4F, 5.6F}, {0, 6}}, rock.Shaded(0.85F), 7)
      .Scale({0.75F, 1, 1.1F})
      .Paint(engine::kUp, cap)
      .Roughen(0.3F);
  // Seven stones in an arch, 30 degrees apart, from z 3.5 over y 4.7 to z -3.5. Their centres are
  // about 2 apart and their radius is 1.45, so they merge into one rim.
  for (int i = 0; i < kStones; ++i) {
    const float angle = engine::kPi * static_cast<float>(i) / (kStones - 1);
    model.Ball({1.7F - 0.5F * std::sin(angle), 0.7F + 4 * std::sin(angle), 3.5F * std::cos(angle)}, 1.45F, rock, 5)
        .Roughen(0.25F);
  }
  // Comes before the dark mouth and the eyes are added, so that only the rock is mottled.
  model.All().Mottle(0.07F);
  // The outline is drawn facing z and turned to face +x. Its lowest points are 1.5 below its
  // centre, which is at 1.5, so it meets the ground, and its sides reach in behind the stones.
  model
      .Extrude({1.7F, 1.5F, 0}, {{2.8F, -1.5F}, {2.6F, 1}, {1.2F, 2.6F}, {-1.2F, 2.6F}, {-2.6F, 1}, {-2.8F, -1.5F}}, 1,
               kGloom)
      .Turn({0, 90, 0})
      .Glow();
  model.Cone({2.2F, 0.06F, 0}, 2.6F, 0.02F, kGloom, 8).Glow();
  // Two pairs of eyes at different heights. Each starts 0.27 to one side and repeats 0.54 further
  // on, which centres the pair on its point.
  for (const Vec3& eyes : {Vec3(2.25F, 1.9F, -0.8F), Vec3(2.25F, 1, 0.9F)})
    model.Box(eyes - Vec3(0, 0, 0.27F), {0.1F, 0.22F, 0.3F}, kRed.Shaded(1.3F)).Repeat(2, {0, 0, 0.54F}).Glow();
  return model;
}

Model Burrow() {
  Model model;
  model.Cone({0, 0.07F, 0}, 2, 0.02F, kGloom, 8).Glow();
  // Nine heaps stand about 1.4 apart and are 1.8 wide at the foot, so they close into a low ring
  // over the disc's edge.
  model.Lathe({0, 0, 2.1F}, {{0.9F, 0}, {0.45F, 0.45F}}, kSoil.Shaded(0.75F), 5).Around(9).Roughen(0.15F).Mottle(0.12F);
  return model;
}

Model DeadTree() {
  const Color bark = Color::Hex(0x4d3b45);
  Model model;
  model.Lathe({}, {{0.8F, 0}, {0.42F, 0.7F}, {0.34F, 3}, {0, 5.4F}}, bark, 5).Roughen(0.12F);
  model.Cone({0, 2, 0}, 0.28F, 2.8F, bark, 4).Turn({55, 0, 0});
  model.Cone({0, 2.8F, 0}, 0.25F, 2.4F, bark, 4).Turn({-48, 20, 0});
  // This twig and the next start at points along the two branches above, so they have to move if a
  // branch is turned.
  model.Cone({0, 2.8F, 1.2F}, 0.16F, 1.6F, bark, 3);
  model.Cone({-0.3F, 3.6F, -0.9F}, 0.14F, 1.3F, bark, 3).Turn({8, 0, 0});
  return model;
}

Model Graves() {
  Model model;
  model
      .Extrude({0, 0.8F, -0.9F},
               {{0.6F, -0.8F}, {0.6F, 0.5F}, {0.3F, 0.85F}, {-0.3F, 0.85F}, {-0.6F, 0.5F}, {-0.6F, -0.8F}}, 0.35F,
               kStone)
      .Turn({-8, 90, 0});
  // Two lines of lettering. The lower one is 0.04 further out because the stone leans back by 8
  // degrees.
  model.Box({0.1F, 1, -0.9F}, {0.14F, 0.1F, 0.6F}, kSlate).Repeat(2, {0.04F, -0.3F, 0});
  Model cross;
  cross.Block({}, {0.24F, 1.9F, 0.3F}, kWoodDark);
  cross.Box({0, 1.3F, 0}, {0.2F, 0.3F, 1.2F}, kWoodDark);
  model.Add(cross, {0.2F, 0, 0.9F}).Turn({10, 0, 0});
  model.Block({1.1F, 0, 0.9F}, {1.7F, 0.3F, 1}, kSoil.Shaded(0.7F), {0.8F, 0.6F}).MirrorZ();
  return model;
}

}  // namespace content::haunts
