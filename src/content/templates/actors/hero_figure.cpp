/*
 * Models the hero from simple shapes and chooses the clips that move him. One dressed figure
 * serves both as a still model for icons and as the shared look of the moving hero. His moves lie
 * in two layers: the first picks legs and stance from "state", the second poses the arms from
 * "StateBody", so he can shoot or work while he runs. Look and repertoire are built at the first
 * call and then shared.
 */
#include "content/templates/actors/hero_figure.h"

#include "content/templates/actors/gun_moves.h"
#include "content/templates/actors/hero.h"
#include "player/hero/player_body.h"

namespace content {
namespace {

using engine::Clip;
using game::PlayerBody;
using namespace palette;

/// Values of "state".
enum Gait { kRunning = 1, kBackingAway = 2, kFallen = 4, kLying = 5 };

constexpr float kStrideSeconds = 0.5F;
constexpr float kShotSeconds = 0.4F;

FigureModel DressHero() {
  FigureModel model = Dress({});
  // A narrow brim, pushed back: from above a wide one hides the whole man.
  Model hat;
  hat.Lathe({}, {{0.92F, 0}, {0.62F, 0.12F}, {0.52F, 0.46F}, {0.34F, 0.56F}}, kGold, 10);
  hat.Lathe({0, 0.12F, 0}, {{0.65F, 0}, {0.6F, 0.16F}}, kRed, 10);
  model.head.Add(hat, {0, 1.16F, -0.06F}).Turn({-14, 0, 0});
  model.torso.Block({0, 1.08F, 0}, {1, 0.2F, 0.92F}, kCream);
  model.torso.Box({0, 0.5F, 0}, {0.78F, 0.6F, 0.84F}, kDenim);
  model.torso.Box({0.3F, 0.98F, 0}, {0.18F, 0.5F, 0.84F}, kDenim).MirrorX();
  model.torso.Decal({0.3F, 0.72F, 0.44F}, {0.14F, 0.14F}, kGold).MirrorX();
  model.torso.Rounded({0, 0.68F, -0.6F}, {0.86F, 0.8F, 0.44F}, 0.12F, kWood);
  model.torso.Rod({-0.55F, 0.18F, -0.62F}, {0.55F, 0.18F, -0.62F}, 0.2F, kTeal);
  return model;
}

// Marks count in fractions of the loop, not seconds: in a stride of 0.5 s the steps fall at 0.01 s
// and 0.26 s, half a stride apart.
Clip WithFootsteps(Clip clip) { return clip.Mark(0.02F, "GroundStepLeft").Mark(0.52F, "GroundStepRight"); }

// The legs stay half a loop out of step: while the left is at 42 degrees the right is at -30, and
// at 0.5 they have changed places.
Clip BackAway() {
  return moves::Run(kStrideSeconds)
      .Turn("left_leg", {{0, {42, 0, 0}}, {0.5F, {-30, 0, 0}}})
      .Turn("right_leg", {{0, {-30, 0, 0}}, {0.5F, {42, 0, 0}}})
      .Hold("left_arm", {-25, 0, -25});
}

Clip Lie() {
  return Clip::Loop(1.6F)
      .Hold("figure", {-90, 0, 0})
      .Move("figure", {{0, {0, 0.45F, 0}}})
      .Scale("torso", {{0, engine::kOne}, {0.5F, {1.03F, 1, 1.08F}}});
}

// The mark shares `kLands` with the keys of the downswing, so the event comes just as the arms
// arrive. `kRaised` has to stay below it to keep the keys in order.
Clip Chop() {
  constexpr float kRaised = 0.38F;
  constexpr float kLands = moves::kBlowLands;
  return Clip::Loop(0.55F)
      .Turn("torso", {{0, {4, 5, 0}}, {kRaised, {-10, 45, 0}}, {kLands, {18, -20, 0}}})
      .Turn("right_arm", {{0, {-55, -15, 0}}, {kRaised, {-150, 5, 0}}, {kLands, {-25, -10, 0}}})
      .Turn("left_arm", {{0, {-55, 40, 0}}, {kRaised, {-130, 50, 0}}, {kLands, {-30, 45, 0}}})
      .Mark(kLands, "FinishHitAxe");
}

Clip Crank() {
  return Clip::Loop(0.6F)
      .Turn("torso", {{0, {14, 0, -9}}, {0.5F, {14, 0, 9}}})
      .Turn("right_arm", {{0, {-125, -15, 0}}, {0.5F, {-65, -15, 0}}})
      .Turn("left_arm", {{0, {-65, 15, 0}}, {0.5F, {-125, 15, 0}}})
      .Mark(0.5F, "Mining");
}

}  // namespace

Model HeroModel() { return DressHero().Standing(); }

const FigureLook& HeroLook() {
  static const FigureLook look(DressHero());
  return look;
}

engine::SharedRepertoire HeroMoves() {
  // Empty clips in the second layer leave a fallen or lying hero's arms to the first. The attack
  // and carry poses come in pairs, so `PlayerBody` must keep the number after each first pose for
  // its second variant.
  static const engine::SharedRepertoire repertoire =
      engine::Repertoire()
          .When("state", kRunning, WithFootsteps(moves::Run(kStrideSeconds)))
          .When("state", kBackingAway, WithFootsteps(BackAway()))
          .When("state", kFallen, moves::Fall())
          .When("state", kLying, Lie(), {.fade = 0})
          .Otherwise(moves::Idle())
          .NextLayer()
          .When("state", kFallen, {})
          .When("state", kLying, {})
          .When("StateBody", PlayerBody::kFirstAttackPose, moves::Shoot(kShotSeconds, false), {"aspd", 0.06F})
          .When("StateBody", PlayerBody::kFirstAttackPose + 1, moves::Shoot(kShotSeconds, true), {"aspd", 0.06F})
          .When("StateBody", PlayerBody::kGearPose, Crank(), {"fspd"})
          .When("StateBody", PlayerBody::kChopPose, Chop(), {"fspd"})
          .When("StateBody", PlayerBody::kFirstRunPose, moves::Carry(false))
          .When("StateBody", PlayerBody::kFirstRunPose + 1, moves::Carry(true))
          .Otherwise(Clip::Loop(2).Turn("right_arm", {{0, {-62, -8, 0}}, {0.5F, {-58, -8, 0}}}));
  return repertoire;
}

}  // namespace content
