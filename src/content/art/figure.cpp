/*
 * Builds the jointed figure in three stages and supplies the clips that move it. An outfit is
 * dressed into one model for each limb, each with its joint at the origin; those models are built
 * once into meshes, and the meshes are then hung as named objects under a root. The same joint
 * helpers place the limbs in the one-piece standing model and in the live figure, so both keep the
 * same proportions. The clips name the limbs by the strings given in `AddFigure`, so a renamed
 * object has to be renamed in the clips too.
 */
#include "content/art/figure.h"

namespace content {
namespace {

using engine::Clip;
using namespace palette;

// A leg reaches 1.1 below its joint, so hips at this height put the soles at y 0.
constexpr Vec3 kHips{0, 1.1F, 0};
constexpr Vec3 kNeck{0, 1.2F, 0};
// The head's front is at 0.62, so a decal at 0.63 lies just ahead of it rather than in the same
// plane.
constexpr float kFaceDepth = 0.63F;

// In the torso's space. Only the first part grows with the girth, as the arms keep their own
// width: girth 1 gives 0.8 and girth 1.5 gives 1.1.
Vec3 Shoulder(float side, float girth) { return {side * (0.6F * girth + 0.2F), 1, 0}; }
// In the root's space, as the legs don't hang from the torso. That is why `kHips` is already added
// here and not in `Shoulder`.
Vec3 HipJoint(float side, float girth) { return kHips + Vec3(side * 0.29F * girth, 0, 0); }

void AddFace(Model& head, const Outfit& outfit) {
  if (outfit.expression == Expression::kUndead) {
    head.Decal({0.28F, 0.7F, kFaceDepth}, {0.28F, 0.26F}, Color::Hex(0xff4a3d)).Glow().MirrorX();
    head.Decal({0, 0.28F, kFaceDepth}, {0.62F, 0.2F}, kInk);
    // Set 0.02 further out to lie over the mouth. The mouth spans y 0.18 to 0.38 and these span
    // 0.28 to 0.38, so they hang from its upper edge.
    head.Decal({0.16F, 0.33F, kFaceDepth + 0.02F}, {0.13F, 0.1F}, kCream).MirrorX();
    return;
  }
  const bool grim = outfit.expression == Expression::kGrim;
  head.Decal({0.26F, 0.6F, kFaceDepth}, {0.16F, 0.26F}, kInk).MirrorX();
  // The turn lifts the outer end and dips the end by the nose, and the mirrored copy does the same
  // on the other side, which makes a frown.
  head.Decal({0.27F, 0.83F, kFaceDepth}, {0.3F, 0.08F}, kWoodDark).Turn({0, 0, grim ? 20.0F : 0.0F}).MirrorX();
  head.Decal({0, 0.2F, kFaceDepth}, {0.34F, grim ? 0.06F : 0.08F}, grim ? kInk : kRed.Shaded(0.7F));
  // The corners of the mouth, tilted up at their outer ends for a smile.
  if (!grim) head.Decal({0.22F, 0.245F, kFaceDepth}, {0.18F, 0.08F}, kRed.Shaded(0.7F)).Turn({0, 0, 40}).MirrorX();
  head.Box({0, 0.43F, kFaceDepth}, {0.18F, 0.16F, 0.18F}, outfit.skin.Shaded(0.92F));
}

Model Head(const Outfit& outfit) {
  Model head;
  const Vec3 center{0, 0.6F, 0};
  const Vec3 size{1.24F, 1.2F, 1.24F};
  outfit.plain ? head.Box(center, size, outfit.skin) : head.Rounded(center, size, 0.16F, outfit.skin);
  AddFace(head, outfit);
  if (outfit.hair.a == 0) return head;
  head.Block({0, 1.02F, -0.05F}, {1.3F, 0.26F, 1.24F}, outfit.hair, {0.85F, 0.85F});
  // Hangs down the back of the head. Plain figures do without it to save faces.
  if (!outfit.plain) head.Box({0, 0.72F, -0.4F}, {1.3F, 0.62F, 0.54F}, outfit.hair);
  return head;
}

Model Arm(const Outfit& outfit) {
  Model arm;
  // The sleeve ends at y -0.58 and the bare arm starts at -0.57, so the two overlap slightly and
  // leave no gap.
  arm.Box({0, -0.2F, 0}, {0.44F, 0.76F, 0.46F}, outfit.shirt);
  arm.Box({0, -0.86F, 0}, {0.37F, 0.58F, 0.39F}, outfit.skin);
  return arm;
}

}  // namespace

FigureModel Dress(const Outfit& outfit) {
  FigureModel model{.head = Head(outfit), .left_arm = Arm(outfit), .right_arm = Arm(outfit), .girth = outfit.girth};
  // Widens x and z but not y, so the heights of the joints hold for any girth.
  const Vec3 bulk{outfit.girth, 1, outfit.girth};
  model.torso.Block({}, Vec3(1.12F, 1.2F, 0.76F) * bulk, outfit.shirt, {1.07F, 1});
  // Carries the trousers up round the torso's lower end, from y -0.08 to 0.3, a little wider than
  // the shirt so that it shows.
  if (!outfit.plain) model.torso.Block({0, -0.08F, 0}, Vec3(1.18F, 0.38F, 0.8F) * bulk, outfit.trousers);
  model.leg.Box({0, -0.4F, 0}, Vec3(0.48F, 0.84F, 0.52F) * bulk, outfit.trousers);
  model.leg.Block({0, -1.1F, 0.09F}, Vec3(0.52F, 0.32F, 0.76F) * bulk, outfit.boots, {1, 0.85F});
  return model;
}

Model FigureModel::Standing() const {
  Model whole;
  whole.Add(torso, kHips);
  whole.Add(head, kHips + kNeck);
  // The small turns swing the hands outward, away from the body.
  whole.Add(left_arm, kHips + Shoulder(-1, girth)).Turn({0, 0, -8});
  whole.Add(right_arm, kHips + Shoulder(1, girth)).Turn({0, 0, 8});
  whole.Add(leg, HipJoint(1, girth)).MirrorX();
  return whole;
}

// The girth is kept beside the meshes because `AddFigure` needs it to place the shoulders and
// hips.
FigureLook::FigureLook(const FigureModel& model)
    : head(model.head.Build()),
      torso(model.torso.Build()),
      left_arm(model.left_arm.Build()),
      right_arm(model.right_arm.Build()),
      leg(model.leg.Build()),
      girth(model.girth) {}

Figure AddFigure(Object& parent, const FigureLook& look, float scale) {
  Object& root = parent.AddChild("figure");
  root.SetLocalScale(scale);
  Object& torso = Show(root, "torso", look.torso, kHips);
  // These fill `Figure` in the order of its fields, and since all are `Object&`, a swapped pair
  // would still compile. Head and arms hang from the torso and follow its lean, while the legs
  // hang from the root and stay planted.
  return {root,
          torso,
          Show(torso, "head", look.head, kNeck),
          Show(torso, "left_arm", look.left_arm, Shoulder(-1, look.girth)),
          Show(torso, "right_arm", look.right_arm, Shoulder(1, look.girth)),
          Show(root, "left_leg", look.leg, HipJoint(-1, look.girth)),
          Show(root, "right_leg", look.leg, HipJoint(1, look.girth))};
}

Object& Figure::AddHand() const {
  Object& hand = right_arm.AddChild("hand", {0, -1, 0});
  // Turns the hand's z to run down the arm, away from the shoulder.
  hand.SetLocalRotation(engine::Euler(90, 0, 0));
  return hand;
}

Model hats::Straw() {
  Model hat;
  hat.Lathe({0, 1.04F, -0.05F}, {{1.2F, 0}, {0.72F, 0.16F}, {0.6F, 0.56F}, {0.4F, 0.66F}}, kGold, 10);
  // The ribbon starts where the crown is 0.72 wide in radius and is 0.03 wider, so it stands clear
  // of the straw.
  hat.Lathe({0, 1.2F, -0.05F}, {{0.75F, 0}, {0.7F, 0.17F}}, kRed, 10);
  return hat;
}

Model hats::Cap(Color color) {
  Model hat;
  hat.Rounded({0, 1.2F, 0}, {1.36F, 0.44F, 1.36F}, 0.22F, color);
  hat.Box({0, 1.04F, 0.88F}, {1.05F, 0.1F, 0.55F}, color.Shaded(0.8F));
  return hat;
}

Model hats::Helmet(Color color) {
  Model hat;
  hat.Lathe({0, 0.95F, 0}, {{1, 0}, {0.84F, 0.12F}, {0.74F, 0.48F}, {0.34F, 0.7F}}, color);
  return hat;
}

Model hats::Beanie(Color color) {
  Model hat;
  hat.Block({0, 0.96F, 0}, {1.38F, 0.26F, 1.38F}, color.Shaded(0.82F));
  hat.Block({0, 1.22F, 0}, {1.28F, 0.4F, 1.28F}, color, {0.55F, 0.55F});
  hat.Ball({0, 1.72F, 0}, 0.22F, kCream, 5);
  return hat;
}

// Key times are fractions of the clip, so 0.5 falls one second into this loop.
Clip moves::Idle() {
  return Clip::Loop(2)
      .Move("torso", {{0, {}}, {0.5F, {0, -0.06F, 0}}})
      .Turn("head", {{0, {-4, -5, 0}}, {0.5F, {0, 5, 0}}})
      .Turn("left_arm", {{0, {0, 0, -5}}, {0.5F, {4, 0, -9}}})
      .Turn("right_arm", {{0, {0, 0, 5}}, {0.5F, {4, 0, 9}}});
}

// The body rises twice in a loop, once for each step, while the limbs swing once. Each arm swings
// against the leg on its own side: at 0 the left leg is forward at -48 and the left arm back at
// 45.
Clip moves::Run(float seconds) {
  return Clip::Loop(seconds)
      .Move("figure", {{0, {}}, {0.25F, {0, 0.22F, 0}}, {0.5F, {}}, {0.75F, {0, 0.22F, 0}}})
      .Turn("torso", {{0, {8, -6, 0}}, {0.5F, {8, 6, 0}}})
      .Turn("left_leg", {{0, {-48, 0, 0}}, {0.5F, {48, 0, 0}}})
      .Turn("right_leg", {{0, {48, 0, 0}}, {0.5F, {-48, 0, 0}}})
      .Turn("left_arm", {{0, {45, 0, -8}}, {0.5F, {-55, 0, -8}}})
      .Turn("right_arm", {{0, {-55, 0, 8}}, {0.5F, {45, 0, 8}}});
}

// The head rolls against the torso and nearly cancels its sway: -7 and 8 leave a tilt of about 1.
Clip moves::Shamble(float seconds) {
  return Clip::Loop(seconds)
      .Turn("torso", {{0, {6, 0, -7}}, {0.5F, {6, 0, 7}}})
      .Turn("head", {{0, {-14, 0, 8}}, {0.5F, {-10, 0, -8}}})
      .Turn("left_leg", {{0, {-34, 0, 0}}, {0.5F, {34, 0, 0}}})
      .Turn("right_leg", {{0, {34, 0, 0}}, {0.5F, {-34, 0, 0}}})
      .Turn("left_arm", {{0, {-75, -6, 0}}, {0.5F, {-100, -6, 0}}})
      .Turn("right_arm", {{0, {-100, 6, 0}}, {0.5F, {-75, 6, 0}}});
}

// The wind-up takes 0.4 of the clip and the blow only 0.15, which gives it its snap; the rest
// leads back to the first pose. `kBlowLands` has to stay above 0.4 for the keys to remain in
// order.
Clip moves::Strike(float seconds) {
  return Clip::Loop(seconds)
      .Turn("torso", {{0, {}}, {0.4F, {-12, 18, 0}}, {kBlowLands, {20, -18, 0}}})
      .Turn("right_arm", {{0, {-50, 0, 0}}, {0.4F, {-165, 0, 10}}, {kBlowLands, {-40, -15, 0}}})
      .Turn("left_arm", {{0, {-20, 0, -10}}, {0.4F, {-60, 0, -10}}, {kBlowLands, {20, 0, -20}}})
      .Hold("left_leg", {-14, 0, 0})
      .Hold("right_leg", {14, 0, 0});
}

Clip moves::Chop(float seconds) {
  // The force comes from the torso, which sweeps 85 degrees, from 60 to -25, between the last two
  // keys and carries both arms along.
  return Clip::Loop(seconds)
      .Turn("torso", {{0, {0, 10, 0}}, {0.4F, {-6, 60, 0}}, {kBlowLands, {12, -25, 0}}})
      .Turn("right_arm", {{0, {-70, -15, 0}}, {0.4F, {-120, 10, 0}}, {kBlowLands, {-45, -20, 0}}})
      .Turn("left_arm", {{0, {-65, 40, 0}}, {0.4F, {-105, 55, 0}}, {kBlowLands, {-45, 40, 0}}})
      .Hold("left_leg", {-12, 0, -5})
      .Hold("right_leg", {12, 0, 5});
}

Clip moves::Wave() {
  return Clip::Loop(0.6F)
      .Move("figure", {{0, {}}, {0.5F, {0, 0.3F, 0}}})
      .Turn("left_arm", {{0, {0, 0, -115}}, {0.5F, {0, 0, -160}}})
      .Turn("right_arm", {{0, {0, 0, 115}}, {0.5F, {0, 0, 160}}});
}

// Only bends the limbs and doesn't lower the figure, so the hips stay 1.1 above its origin and the
// caller has to match that to the seat.
Clip moves::Sit() {
  return Clip::Loop(1)
      .Hold("left_leg", {-80, -8, 0})
      .Hold("right_leg", {-80, 8, 0})
      .Hold("left_arm", {-55, 15, 0})
      .Turn("right_arm", {{0, {-55, -15, 0}}, {0.5F, {-120, -40, 0}}})
      .Turn("head", {{0, {}}, {0.5F, {10, 0, 0}}});
}

Clip moves::Fall() {
  // The turn is about the feet and overshoots to -92, rocks up to -82 and settles at -88. Lying
  // down, the torso's back is 0.38 below the axis, so the figure ends 0.45 higher to keep it out
  // of the ground.
  return Clip::Once(0.6F)
      .Turn("figure", {{0, {}}, {0.7F, {-92, 0, 0}}, {0.85F, {-82, 0, 0}}, {1, {-88, 0, 0}}})
      .Move("figure", {{0, {}}, {0.4F, {0, 0.9F, 0}}, {0.7F, {0, 0.45F, 0}}})
      .Turn("left_arm", {{0, {}}, {0.7F, {0, 0, -70}}})
      .Turn("right_arm", {{0, {}}, {0.7F, {0, 0, 60}}});
}

}  // namespace content
