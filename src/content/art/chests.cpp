/*
 * Builds a chest in two halves that share `kHinge`. The tub stands on the origin, while the lid is
 * modelled around its hinge so that it can be turned there; `Closed` puts the two together. The
 * kind selects a row of `kFinishes`, which gives both halves the same colours.
 */
#include "content/art/chests.h"

#include "content/art/palette.h"

namespace content::chests {
namespace {

using namespace palette;

struct Finish {
  Color boards;
  Color bands;
  Color jewel;
};

// Indexed by kind, so the order of the rows is part of the interface. `at` throws for a kind
// outside 0 to 4.
constexpr std::array<Finish, kKindCount> kFinishes{{
    {Color::Hex(0x8391a8), Color::Hex(0xd3dde8), kInk},
    {Color::Hex(0x3d8bec), kGold, kIce},
    {Color::Hex(0x9457d9), kGold, kPink},
    {kAmber, kLamplight, kRed},
    {kRed, kSlate, kGold},
}};

/// Half a drum along x.
void AddVault(Model& model, float x, float width, float radius, Color color) {
  constexpr int kStaves = 6;
  std::vector<Vec2> arch;
  for (int i = 0; i <= kStaves; ++i) {
    // Seven points, 30 degrees apart, from one side over the top to the other. The 0.1 taken off
    // here and the 0.2 added below put the ends at 0.1, sunk into the lid's 0.13 high rim.
    const float angle = engine::kPi * static_cast<float>(i) / kStaves;
    arch.emplace_back(std::cos(angle) * radius, std::sin(angle) * radius * 0.85F - 0.1F);
  }
  model.Extrude({x, 0.2F, -kHinge.z}, arch, width, color).Turn({0, 90, 0});
}

}  // namespace

Model Tub(int kind) {
  const Finish& finish = kFinishes.at(kind);
  Model model;
  model.Block({0, 0.05F, 0}, {1.8F, 0.7F, 1.15F}, finish.boards, {1.05F, 1.05F});
  model.Box({0, 0.42F, 0}, {1.86F, 0.03F, 1.2F}, finish.boards.Shaded(0.7F));
  model.Block({0, 0, 0}, {1.92F, 0.14F, 1.26F}, finish.bands);
  model.Block({0, 0.71F, 0}, {2, 0.14F, 1.32F}, finish.bands);
  model.Block({0.86F, 0, 0.54F}, {0.24F, 0.8F, 0.22F}, finish.bands).MirrorX().MirrorZ();
  model.Rounded({0, 0.6F, 0.66F}, {0.46F, 0.48F, 0.14F}, 0.05F, finish.bands);
  model.Ball({0, 0.58F, 0.72F}, 0.13F, finish.jewel).Scale({1, 1.2F, 0.5F});
  model.Block({0, 0.8F, 0}, {1.72F, 0.06F, 1.04F}, kLamplight).Glow();
  model.Ball({0, 0.84F, 0}, 0.45F, kGold, 8).Scale({1.7F, 0.25F, 1}).Roughen(0.04F).Mottle(0.1F).Glow();
  return model;
}

Model Lid(int kind) {
  const Finish& finish = kFinishes.at(kind);
  Model model;
  model.Block({0, 0, -kHinge.z}, {2.02F, 0.13F, 1.34F}, finish.bands);
  model.Box({0, 0, -kHinge.z}, {1.74F, 0.02F, 1.06F}, finish.boards.Shaded(0.6F));
  AddVault(model, 0, 1.84F, 0.61F, finish.boards);
  // The bands have larger radii than the boards' 0.61, so they stand out from the vault.
  for (const float x : {-0.86F, 0.86F}) AddVault(model, x, 0.26F, 0.67F, finish.bands);
  AddVault(model, 0, 0.26F, 0.65F, finish.bands);
  return model;
}

Model Closed(int kind) {
  Model model = Tub(kind);
  // The tub's rim ends at 0.71 + 0.14 = 0.85, the hinge's height, so the lid rests exactly on it.
  model.Add(Lid(kind), kHinge);
  return model;
}

}  // namespace content::chests
