/*
 * Assembles mine scenery from primitive solids and from models of the items, nature, props and
 * architecture modules. Parts are sunk a little into their neighbours or set slightly in front of
 * them, so that joints stay closed and faces don't coincide. Details are placed on one side and
 * mirrored or repeated from there, so moving the first one moves its copies too.
 */
#include "content/art/diggings.h"

#include "content/art/architecture.h"
#include "content/art/items.h"
#include "content/art/nature.h"
#include "content/art/palette.h"
#include "content/art/props.h"

namespace content::diggings {

using namespace palette;

Model OreHeap() {
  Model model;
  model.Lathe({}, {{2, 0}, {1.2F, 1}, {0, 1.6F}}, kSlate, 7).Roughen(0.2F).Mottle(0.1F);
  model.Ball({0.9F, 1, 0.3F}, 0.35F, kGold, 4).Glow().Around(3);
  model.Add(items::Pickaxe(), {1.9F, 0.35F, 0.9F}).Turn({0, 0, 25});
  return model;
}

Model TimberFrame() {
  constexpr float kWidth = 16;
  const float side = kWidth / 2;
  Model model;
  model.Block({0, 0, side}, {0.8F, 6.6F, 0.8F}, kWood).MirrorZ();
  model.Box({0, 6.6F, 0}, {0.9F, 0.7F, kWidth + 2}, kWoodDark);
  // Braces run from the posts up to 6.4, inside the crossbeam whose underside is at 6.25, so their
  // ends don't show.
  model.Beam({0, 4.6F, side}, {0, 6.4F, side - 1.8F}, 0.45F, kWood).MirrorZ();
  model.Add(props::Lantern(), {0.2F, 6.2F, side - 3}).Scale(1.3F).MirrorZ();
  return model;
}

Model Shoring() {
  Model model;
  model.Block({0, 0, 2.2F}, {0.6F, 4.6F, 0.6F}, kWood).MirrorZ();
  model.Box({0, 4.6F, 0}, {0.8F, 0.6F, 5.8F}, kWoodDark);
  // Boards 0.7 high at steps of 0.82 leave gaps of 0.12. The fifth ends at 4.18, just below the
  // beam at 4.3.
  model.Block({-0.35F, 0.2F, 0}, {0.16F, 0.7F, 4.6F}, kWoodDark.Shaded(1.1F)).Repeat(5, {0, 0.82F, 0}).Mottle(0.12F);
  model.Beam({0, 0.3F, -2}, {0, 4.2F, 2}, 0.3F, kWood);
  model.Add(props::Lantern(), {0.6F, 4.3F, 0}).Scale(1.3F);
  return model;
}

Model Adit() {
  Model model;
  model.Add(nature::Butte(kRust, kAmber), {-2.6F, 0, 0}).Scale({1, 1.1F, 1.5F});
  // A nearly black block stands in for the opening. The posts and the lintel overlap its edges and
  // stand further forward, so it reads as depth and not as a box.
  model.Block({1.2F, 0, 0}, {2.6F, 4.4F, 4.4F}, kInk.Shaded(0.6F));
  model.Block({2.4F, 0, 2.3F}, {0.7F, 4.4F, 0.7F}, kWood).MirrorZ();
  model.Box({1.5F, 4.6F, 0}, {2.8F, 0.7F, 6.2F}, kWoodDark);
  model.Add(props::Lantern(), {3, 4.3F, 1.4F}).Scale(1.3F);
  return model;
}

Model OreCart() {
  Model model;
  model.Block({0, 0.6F, 0}, {2.4F, 1.2F, 1.6F}, kSlate, {1.2F, 1.25F}).Paint(engine::kUp, kInk);
  model.Ball({0.6F, 1.85F, 0}, 0.5F, kGold, 4).Around(3).Mottle(0.15F).Glow();
  model.Rod({0.8F, 0.55F, 0.6F}, {0.8F, 0.55F, 0.95F}, 0.42F, kRust, 7).MirrorX().MirrorZ();
  return model;
}

Model PowderKegs() {
  Model model;
  model.Add(architecture::Crate(1.5F, kRed), {0, 0, -0.9F}).Turn({0, 80, 0});
  model.Add(items::Dynamite(), {0, 1.7F, -0.9F}).Scale(1.3F).Turn({70, 30, 0});
  // The second barrel is offset by 1.2 and 0.2, about 1.22 in all. Their hoops have a radius of
  // 0.6, so the barrels all but touch.
  model.Add(architecture::Barrel(kRed), {0.6F, 0, 0.7F}).Repeat(2, {-1.2F, 0, 0.2F});
  return model;
}

Model Brazier() {
  Model model;
  model.Block({}, {1.3F, 1.6F, 1.3F}, kRock, {0.5F, 0.5F});
  model.Lathe({0, 1.5F, 0}, {{0.4F, 0}, {1, 0.7F}}, kInk.Shaded(1.5F), 6);
  model.Cone({0, 2.2F, 0}, 0.8F, 0.4F, kEmber, 6).Mottle(0.2F).Glow();
  return model;
}

Model BrokenPillar() {
  const Color stone = kRock.Shaded(1.45F);
  Model model;
  model.Block({}, {2.4F, 0.6F, 2.4F}, stone.Shaded(0.85F), {0.9F, 0.9F});
  model.Cylinder({0, 0.6F, 0}, 0.85F, 3.2F, stone).Mottle(0.1F);
  // Wider than the shaft by 0.05, or the glowing ring would be buried in the stone.
  model.Cylinder({0, 2.2F, 0}, 0.9F, 0.22F, kEmber).Glow();
  // Starts 0.2 below the top of the shaft, so the tilted stump doesn't seem to float.
  model.Block({0.1F, 3.6F, 0}, {1.2F, 0.9F, 1.1F}, stone, {0.3F, 0.8F}).Turn({12, 20, 8});
  return model;
}

Model Idol() {
  const Color stone = kRock.Shaded(1.3F);
  Model model;
  model.Block({}, {6, 1, 9}, stone.Shaded(0.75F), {0.9F, 0.9F});
  model.Rounded({0, 4.2F, 0}, {4.2F, 6.4F, 5.6F}, 0.7F, stone).Mottle(0.06F);
  // The head is 4.2 deep, so its face lies at x = 2.1. Brows, eyes and mouth are centred on that
  // plane and half of their thickness shows. Changing the depth means moving them all.
  model.Box({2.1F, 5.6F, 1.3F}, {0.7F, 0.5F, 2.1F}, stone.Shaded(0.8F)).Turn({-14, 0, 0}).MirrorZ();
  model.Box({2.1F, 4.7F, 1.25F}, {0.2F, 0.7F, 1.2F}, kGold).Glow().MirrorZ();
  model.Box({2.1F, 2.3F, 0}, {0.2F, 1.5F, 3.2F}, kEmber).Glow();
  // Three teeth at z -1.1, 0 and 1.1, further out than the mouth so that they show against its
  // glow.
  model.Block({2.2F, 2.5F, -1.1F}, {0.3F, 0.6F, 0.55F}, stone).Repeat(3, {0, 0, 1.1F});
  model.Cone({0, 6.4F, 2.3F}, 0.9F, 3, kCream.Shaded(0.8F), 5).Turn({35, 0, 0}).MirrorZ();
  return model;
}

Model Track() {
  Model model;
  // Sleepers at -0.6 and 0.6 in a piece 2.4 long: the next piece has its first at 1.8, so the
  // spacing of 1.2 carries on across the joint.
  model.Block({0, 0, 0.6F}, {2.2F, 0.12F, 0.45F}, kWoodDark).MirrorZ();
  model.Block({0.75F, 0.1F, 0}, {0.16F, 0.14F, 2.4F}, kSteel).MirrorX();
  return model;
}

}  // namespace content::diggings
