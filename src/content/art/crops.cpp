/*
 * Makes small plants from a handful of low-sided solids, with the soil they grow in. One leaf, ear
 * or bloom is shaped off the centre and then copied by `Around` or `MirrorZ`, which keeps the code
 * short and the plants symmetrical.
 */
#include "content/art/crops.h"

#include "content/art/palette.h"

namespace content::crops {

using namespace palette;

Model Sunflower() {
  Model model;
  model.Cone({}, 0.13F, 2, kLeafDark, 3);
  model.Cone({0, 0.5F, 0}, 0.2F, 0.7F, kLeaf, 3).Turn({55, 0, 0}).MirrorZ();
  model.Cone({0, 1.8F, 0}, 0.62F, 0.08F, kGold, 7).Turn({0, 0, -15});
  model.Cone({0, 1.87F, 0}, 0.3F, 0.1F, kWoodDark, 5).Turn({0, 0, -15});
  return model;
}

Model Cabbage(Color color) {
  Model model;
  model.Polygon({{0, 0.2F, 0}, {-0.42F, 0.42F, 0.45F}, {0, 0.45F, 0.85F}, {0.42F, 0.42F, 0.45F}}, color.Shaded(0.72F))
      .Around(5);
  model.Lathe({0, 0.25F, 0}, {{0.45F, 0}, {0.45F, 0.4F}, {0, 0.65F}}, color, 5).Mottle();
  return model;
}

Model PumpkinVine(float radius) {
  Model model;
  // Only the pumpkin grows with `radius`; the leaves keep their size. The stalk starts at 1.25
  // times the radius, just under the middle of the top at 1.3, so it stays attached at any scale.
  model.Lathe({}, {{0.7F, 0}, {1.1F, 0.7F}, {0.75F, 1.35F}, {0, 1.3F}}, kEmber, 6).Scale(radius).Mottle(0.09F);
  model.Cone({0, 1.25F * radius, 0}, 0.12F, 0.4F, kLeafDark, 3);
  model.Polygon({{0, 0.25F, 0}, {-0.35F, 0.35F, 0.7F}, {0, 0.3F, 1.1F}, {0.35F, 0.35F, 0.7F}}, kLeafDark).Around(3);
  return model;
}

Model WheatEars(Color color) {
  Model model;
  // The lean comes before the copying, so the three ears tilt outward in different directions
  // instead of all the same way.
  model.Lathe({0, 0, 0.28F}, {{0, 0}, {0.28F, 0.8F}, {0, 1.4F}}, color, 3).Turn({16, 0, 0}).Around(3).Mottle(0.06F);
  return model;
}

Model Heather(Color color) {
  Model model;
  model.Lathe({0, 0.1F, 0.5F}, {{0.4F, 0}, {0.62F, 0.5F}, {0, 1}}, kLeafDark, 5)
      .Paint(engine::kUp, color)
      .Mottle(0.1F)
      .MirrorZ();
  // Starts at 0.55, inside the leaves that end at 1.1, so no gap shows between leaf and bloom.
  model.Cone({0, 0.55F, 0.5F}, 0.6F, 0.75F, color, 5).Mottle(0.12F).MirrorZ();
  return model;
}

Model Tulips(Color color) {
  Model model;
  model.Cone({}, 0.5F, 0.5F, kLeafDark, 4);
  model.Lathe({0, 0.35F, 0.3F}, {{0, 0}, {0.24F, 0.42F}}, color, 4).Around(3);
  return model;
}

Model Ridge() {
  Model model;
  model.Block({}, {1.5F, 0.25F, 2}, kSoil.Shaded(1.08F), {0.5F, 1});
  return model;
}

}  // namespace content::crops
