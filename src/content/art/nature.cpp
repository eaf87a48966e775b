#include "content/art/nature.h"

#include "content/art/palette.h"

namespace content::nature {

using namespace palette;

Model Pine(Color color) {
  Model model;
  model.Cylinder({}, 0.5F, 1.5F, kWoodDark, 4);
  model.Cone({0, 1.2F, 0}, 2.8F, 3.2F, color.Shaded(0.9F), 7).Mottle();
  model.Cone({0, 3, 0}, 2.15F, 2.8F, color, 6).Turn({0, 20, 0}).Mottle();
  model.Cone({0, 4.7F, 0}, 1.45F, 2.5F, color.Shaded(1.1F), 6).Mottle();
  return model;
}

Model Oak(Color color) {
  Model model;
  model.Cylinder({}, 0.55F, 2.6F, kWoodDark, 4);
  model.Ball({0, 4.1F, 0}, 2.6F, color, 7).Scale({1, 0.85F, 1}).Roughen(0.3F).Mottle();
  model.Ball({1.5F, 3.1F, 1.2F}, 1.6F, color.Shaded(1.08F), 5).Roughen(0.2F).Mottle();
  return model;
}

Model Bush(Color color) {
  Model model;
  model.Lathe({}, {{1.2F, 0}, {1.5F, 0.7F}, {0.9F, 1.5F}, {0, 1.75F}}, color, 6).Roughen(0.2F).Mottle();
  model.Lathe({0.7F, 0, 1.3F}, {{1, 0}, {0.8F, 0.8F}, {0, 1.15F}}, color.Shaded(1.1F), 5).Mottle();
  return model;
}

Model Boulder(Color color) {
  Model model;
  model.Lathe({}, {{1.4F, -0.2F}, {1.5F, 0.7F}, {0.8F, 1.5F}}, color, 6).Roughen(0.3F).Mottle();
  model.Lathe({1.1F, 0, -1.2F}, {{0.7F, -0.1F}, {0.45F, 0.6F}}, color.Shaded(0.9F), 5).Roughen(0.1F);
  return model;
}

Model Cactus() {
  const Color green = Color::Hex(0x5aa865);
  Model model;
  model.Lathe({}, {{0.55F, 0}, {0.6F, 3.4F}, {0.25F, 3.9F}}, green, 5).Mottle();
  model.Box({0, 1.6F, 0.8F}, {0.55F, 0.55F, 1.2F}, green);
  model.Block({0, 1.6F, 1.25F}, {0.6F, 1.4F, 0.6F}, green, {0.7F, 0.7F});
  model.Box({0, 2.2F, -0.7F}, {0.5F, 0.5F, 1}, green);
  model.Block({0, 2.2F, -1.1F}, {0.55F, 1, 0.55F}, green, {0.7F, 0.7F}).Paint(engine::kUp, kPink);
  return model;
}

Model Butte(Color rock, Color top) {
  Model model;
  model.Lathe({}, {{4.9F, -0.3F}, {4.1F, 2.6F}}, rock.Shaded(0.88F), 6);
  model.Lathe({}, {{4.1F, 2.6F}, {4.2F, 3.8F}}, engine::Lerp(rock, top, 0.55F), 6);
  model.Lathe({}, {{4.2F, 3.8F}, {3.9F, 6.3F}, {3.2F, 7}}, rock, 6).Paint(engine::kUp, top);
  model.All().Roughen(0.4F).Mottle(0.03F);
  return model;
}

Model Stalagmite(Color color) {
  Model model;
  model.Lathe({}, {{1.1F, 0}, {0.5F, 1.6F}, {0, 3.6F}}, color, 5).Roughen(0.15F).Mottle();
  model.Cone({0.6F, 0, 1.1F}, 0.7F, 1.9F, color.Shaded(1.1F), 5);
  return model;
}

Model Crystals(Color color) {
  const std::vector<Vec2> shard{{0.3F, 0}, {0.48F, 1.7F}, {0, 2.5F}};
  Model model;
  model.Lathe({}, shard, color, 4).Scale(1.25F);
  model.Lathe({0, 0, 0.4F}, shard, color.Shaded(0.85F), 4).Scale(0.75F).Turn({35, 0, 0}).Around(3);
  model.All().Mottle(0.2F).Glow();
  return model;
}

Model Tuft(Color color) {
  Model model;
  model.Cone({0, 0, 0.12F}, 0.13F, 0.85F, color, 3).Turn({22, 0, 0}).Around(3);
  return model;
}

Model Fern(Color color) {
  Model model;
  model.Polygon({{0, 0, 0}, {-0.32F, 0.8F, 0.7F}, {0, 0.75F, 1.45F}, {0.32F, 0.8F, 0.7F}}, color)
      .Around(6)
      .Mottle(0.1F);
  model.Cone({}, 0.3F, 1.2F, color.Shaded(1.1F), 3);
  return model;
}

Model Sunflower() {
  Model model;
  model.Cone({}, 0.13F, 2, kLeafDark, 3);
  model.Cone({0, 0.5F, 0}, 0.2F, 0.7F, kLeaf, 3).Turn({55, 0, 0}).MirrorZ();
  model.Cone({0, 1.8F, 0}, 0.62F, 0.08F, kGold, 7).Turn({0, 0, -15});
  model.Cone({0, 1.87F, 0}, 0.3F, 0.1F, kWoodDark, 5).Turn({0, 0, -15});
  return model;
}

Model Stump() {
  Model model;
  model.Lathe({}, {{0.85F, 0}, {0.58F, 0.25F}, {0.55F, 0.6F}}, kWoodDark, 6).Paint(engine::kUp, kWoodLight);
  return model;
}

Model Flowers(Color color) {
  Model flower;
  flower.Cone({}, 0.1F, 0.55F, kLeafDark, 3);
  flower.Cone({0, 0.48F, 0}, 0.26F, 0.1F, color, 5);
  Model model;
  for (const Vec3& at : {Vec3(0, 0, 0), Vec3(0.6F, -0.1F, 0.4F), Vec3(-0.2F, -0.15F, 0.75F)}) model.Add(flower, at);
  return model;
}

Model Pebbles(Color color) {
  Model model;
  model.Lathe({}, {{0.55F, 0}, {0.33F, 0.35F}}, color, 5).Roughen(0.08F);
  model.Cone({0.6F, 0, 0.6F}, 0.3F, 0.25F, color.Shaded(0.9F), 4);
  return model;
}

Model Mushrooms(Color cap, bool glowing) {
  Model mushroom;
  mushroom.Cylinder({}, 0.14F, 0.45F, kCream, 4);
  Piece top = mushroom.Cone({0, 0.4F, 0}, 0.42F, 0.32F, cap, 6).Mottle(0.1F);
  if (glowing) top.Glow();
  Model model;
  model.Add(mushroom);
  model.Add(mushroom, {0.4F, 0, 0.55F}).Scale(0.65F);
  return model;
}

Model Bones() {
  Model model;
  model.Block({}, {0.9F, 0.35F, 0.6F}, kCream, {0.7F, 0.7F});
  model.Cone({-0.3F, 0.2F, 0.2F}, 0.12F, 0.8F, kCream, 3).Turn({65, 0, 0}).MirrorZ();
  return model;
}

}  // namespace content::nature
