/*
 * Builds the railway's scenery, mostly as single models laid out with the track direction along z.
 * The depot takes a longer path: its walls, doorway and windows are collected in a Facade with the
 * front at +z, and AsProp makes the final model from that. Repeated details are built once and
 * then copied by mirroring or stepping.
 */
#include "content/art/lineside.h"

#include "content/art/architecture.h"
#include "content/art/palette.h"

namespace content::lineside {

using namespace palette;
using namespace architecture;

Model Depot() {
  Facade depot;
  // Shapes go straight into the facade's body through this reference, while AddWindow needs the
  // whole facade.
  Model& body = depot.body;
  body.Add(House({{8.4F, 3.8F, 4.4F}, kRust, kTeal, kCream, 1.8F, Ridge::kAcross}));
  AddDoorway(body, {0, 0.3F, 2.2F}, {1.6F, 2.1F}, kTeal);
  for (const float x : {-2.7F, 2.7F}) {
    AddWindow(depot, {x, 1.7F, 2.2F}, {1.3F, 1.1F});
    body.Add(Awning(2.2F, 0.9F, kGold), {x, 3, 2.2F});
  }
  body.Add(House({{2, 2.6F, 2}, kCream, kTeal, kRust, 1}), {0, 4, 1.3F});
  // The clock is layered toward +z: rim to 2.42, dial to 2.46, hands at 2.49. Without those steps
  // the surfaces would coincide or hide one another.
  body.Rod({0, 5.6F, 2.3F}, {0, 5.6F, 2.42F}, 0.75F, kInk, 10);
  body.Rod({0, 5.6F, 2.3F}, {0, 5.6F, 2.46F}, 0.62F, engine::kWhite, 10);
  body.Decal({0, 5.8F, 2.49F}, {0.1F, 0.5F}, kInk);
  body.Decal({0.17F, 5.6F, 2.49F}, {0.4F, 0.1F}, kInk);
  return AsProp(depot);
}

Model Signal() {
  Model model;
  model.Block({}, {0.8F, 0.4F, 0.8F}, kStone);
  model.Block({}, {0.26F, 5.2F, 0.26F}, kCream);
  // The arm turns about its own centre, which lifts the outer end, at -z, by about 0.34.
  model.Box({0.2F, 4.7F, -0.8F}, {0.12F, 0.45F, 2}, kRed).Turn({20, 0, 0});
  model.Box({0.15F, 3.4F, 0}, {0.3F, 1.2F, 0.6F}, kInk);
  model.Ball({0.3F, 3.6F, 0}, 0.22F, kGlowworm, 5).Glow();
  return model;
}

Model TelegraphPole() {
  Model model;
  model.Cylinder({}, 0.22F, 6, kWoodDark, 5);
  model.Box({0.15F, 5.3F, 0}, {0.2F, 0.2F, 2.2F}, kWood);
  model.Cylinder({0.15F, 5.4F, 0.9F}, 0.13F, 0.35F, kIce, 4).MirrorZ();
  return model;
}

Model Boxcar() {
  Model model;
  model.Block({0, 0.9F, 0}, {2.9F, 2.8F, 7}, kDenim.Shaded(0.9F));
  model.Block({0, 3.7F, 0}, {3.3F, 0.5F, 7.4F}, kSteel, {0.5F, 1});
  model.Box({0, 2.2F, 0}, {3.05F, 2.2F, 2.2F}, kCream);
  // Repeat puts ribs at z = 2.2 and 3.45, and MirrorZ copies both to the other end.
  model.Box({0, 2.3F, 2.2F}, {3, 2.8F, 0.18F}, kSlate).Repeat(2, {0, 0, 1.25F}).MirrorZ();
  model.Rod({1, 0.65F, 2.2F}, {1.5F, 0.65F, 2.2F}, 0.65F, kInk, 8).MirrorX().MirrorZ();
  return model;
}

Model Luggage() {
  Model model;
  model.Rounded({0, 0.45F, 0}, {1.3F, 0.9F, 2}, 0.15F, kWoodDark);
  model.Box({0, 0.47F, 0.55F}, {1.36F, 0.92F, 0.16F}, kGold).MirrorZ();
  model.Rounded({0, 1.15F, 0}, {0.9F, 0.5F, 1.4F}, 0.1F, kTeal).Turn({0, 20, 0});
  model.Cylinder({0.5F, 0, 1.55F}, 0.45F, 0.6F, kPink, 7);
  return model;
}

Model Sleepers() {
  Model layer;
  // Three timbers 0.6 wide at a step of 0.9 leave gaps of 0.3.
  layer.Block({-0.9F, 0, 0}, {0.6F, 0.36F, 3}, kWoodDark.Shaded(1.15F)).Repeat(3, {0.9F, 0, 0}).Mottle(0.1F);
  Model model;
  // Each layer rises by one timber's thickness and turns a further 90 degrees, so neighbouring
  // layers cross. The turn is about the point where the layer was added, which keeps the stack
  // upright.
  for (const float level : {0.0F, 1.0F, 2.0F}) model.Add(layer, {0, 0.36F * level, 0}).Turn({0, 90 * level, 0});
  return model;
}

Model CoalHeap() {
  Model model;
  model.Lathe({}, {{2.2F, 0}, {1.3F, 1.1F}, {0, 1.8F}}, kInk.Shaded(1.5F), 8).Roughen(0.25F).Mottle(0.25F);
  model.Rod({0.8F, 1, 0.3F}, {1.3F, 2.8F, 0.6F}, 0.09F, kWoodLight, 4);
  return model;
}

Model BufferStop() {
  Model model;
  model.Block({0, 0, 1.25F}, {1.6F, 1.6F, 0.45F}, kWoodDark, {0.3F, 1}).MirrorZ();
  model.Box({0, 1.5F, 0}, {0.6F, 0.7F, 3.6F}, kCream);
  // Slightly larger than the beam in x and y, so the red bands at z = -1.2, 0 and 1.2 cover the
  // cream.
  model.Box({0, 1.5F, -1.2F}, {0.64F, 0.74F, 0.6F}, kRed).Repeat(3, {0, 0, 1.2F});
  return model;
}

}  // namespace content::lineside
