/*
 * Builds the dog, cow and chicken from coloured shapes and picks their clips by values set on an
 * animator. The dog and cow models are used in two ways: as a jointed figure, whose look and clips
 * are made on the first call and shared by later ones, and as a one-piece standing model. The
 * figure functions return the animator, through which the caller drives "state", "still" and
 * "eating". The chicken is a single mesh whose clips move the whole body, and it comes with its
 * own agent and follower.
 */
#include "content/templates/actors/animals.h"

#include "content/templates/actors/quadruped.h"
#include "content/templates/actors/rigging.h"
#include "engine/navigation/agent.h"
#include "player/squad/squad_member.h"

namespace content {
namespace {

using engine::Clip;
using engine::Repertoire;
using engine::SharedRepertoire;
using game::SquadMember;
using namespace palette;

constexpr Color kSnout = Color::Hex(0xf4a9a8);

QuadrupedModel Dog() {
  QuadrupedModel dog{.hip = {0.32F, 0.75F, 0.55F}, .neck = {0, 0.55F, 0.8F}, .rump = {0, 0.55F, -0.85F}};
  dog.trunk.Rounded({0, 0.3F, 0}, {0.95F, 0.85F, 1.8F}, 0.18F, kAmber);
  dog.trunk.Box({0, 0.62F, -0.15F}, {0.8F, 0.26F, 0.8F}, kWoodDark);
  dog.trunk.Box({0, 0.38F, 0.72F}, {1.05F, 0.9F, 0.22F}, kRed);
  dog.head.Rounded({0, 0.35F, 0.3F}, {1.1F, 0.95F, 0.95F}, 0.16F, kAmber);
  dog.head.Box({0, 0.15F, 0.95F}, {0.58F, 0.44F, 0.5F}, kCream);
  dog.head.Box({0, 0.36F, 1.18F}, {0.26F, 0.18F, 0.16F}, kInk);
  dog.head.Box({0, -0.1F, 1.1F}, {0.26F, 0.08F, 0.4F}, kSnout).Turn({25, 0, 0});
  // The face of the head is at z 0.3 + 0.95 / 2 = 0.775, so the eyes at 0.79 lie just in front of
  // it. A deeper head needs them moved forward, or it swallows them.
  dog.head.Decal({0.27F, 0.54F, 0.79F}, {0.15F, 0.2F}, kInk).MirrorX();
  dog.head.Box({0.62F, 0.42F, 0.2F}, {0.18F, 0.8F, 0.48F}, kWoodDark).Turn({0, 0, 18}).MirrorX();
  dog.tail.Beam({}, {0, 0.55F, -0.45F}, 0.22F, kAmber);
  dog.tail.Box({0, 0.62F, -0.5F}, Vec3(0.28F), kCream);
  dog.leg.Box({0, -0.25F, 0}, {0.3F, 0.6F, 0.34F}, kAmber);
  // The paw ends at -0.64 - 0.11 = -0.75, and the hip is at y 0.75, so the sole meets the ground.
  // Change the hip height and the leg together.
  dog.leg.Box({0, -0.64F, 0.05F}, {0.34F, 0.22F, 0.44F}, kCream);
  return dog;
}

QuadrupedModel Cow() {
  QuadrupedModel cow{.hip = {0.6F, 1, 1}, .neck = {0, 1.05F, 1.5F}, .rump = {0, 1.3F, -1.6F}};
  cow.trunk.Rounded({0, 0.7F, 0}, {1.9F, 1.6F, 3.2F}, 0.3F, kCream);
  cow.trunk.Rounded({0.45F, 1.05F, 0.55F}, {1.06F, 0.96F, 1}, 0.3F, kInk);
  cow.trunk.Rounded({-0.42F, 0.98F, -0.7F}, {1.12F, 1.1F, 1.1F}, 0.3F, kInk);
  cow.trunk.Box({0, -0.2F, -0.4F}, {0.7F, 0.35F, 0.7F}, kSnout);
  cow.trunk.Lathe({0, -0.05F, 1.75F}, {{0.26F, 0}, {0.14F, 0.42F}}, kGold, 5);
  cow.head.Rounded({0, 0.25F, 0.5F}, {1.35F, 1.25F, 1.2F}, 0.2F, kCream);
  cow.head.Rounded({0, -0.05F, 1.2F}, {1.15F, 0.66F, 0.5F}, 0.14F, kSnout);
  cow.head.Decal({0.24F, 0, 1.46F}, {0.14F, 0.16F}, kWoodDark).MirrorX();
  cow.head.Decal({0.33F, 0.48F, 1.11F}, {0.17F, 0.24F}, kInk).MirrorX();
  cow.head.Box({0.9F, 0.5F, 0.3F}, {0.55F, 0.3F, 0.16F}, kInk).MirrorX();
  cow.head.Cone({0.42F, 0.8F, 0.45F}, 0.17F, 0.55F, kWoodLight, 4).Turn({0, 0, -22}).MirrorX();
  cow.tail.Beam({}, {0, -0.9F, -0.35F}, 0.14F, kCream);
  cow.tail.Box({0, -1.05F, -0.38F}, {0.28F, 0.4F, 0.28F}, kInk);
  cow.leg.Box({0, -0.35F, 0}, {0.48F, 0.8F, 0.5F}, kCream);
  // As with the dog, the hoof ends as far below the hip as the hip is high: 0.87 + 0.13 = 1.
  cow.leg.Box({0, -0.87F, 0}, {0.52F, 0.26F, 0.56F}, kWoodDark);
  return cow;
}

Model Chicken() {
  Model model;
  model.Rounded({0, 0.7F, 0}, {0.85F, 0.7F, 1}, 0.2F, kCream);
  model.Rounded({0, 1.25F, 0.38F}, {0.52F, 0.65F, 0.52F}, 0.12F, kCream);
  model.Box({0.46F, 0.72F, -0.05F}, {0.12F, 0.4F, 0.62F}, kWoodLight).MirrorX();
  model.Block({0, 0.85F, -0.42F}, {0.5F, 0.55F, 0.25F}, kWoodLight, {1.3F, 0.4F}).Turn({-35, 0, 0});
  model.Box({0, 1.66F, 0.38F}, {0.12F, 0.26F, 0.42F}, kRed);
  model.Cone({0, 1.24F, 0.62F}, 0.15F, 0.3F, kGold, 4).Turn({90, 0, 0});
  model.Decal({0.15F, 1.38F, 0.65F}, {0.08F, 0.1F}, kInk).MirrorX();
  // The legs span y 0 to 0.4 and the body begins at 0.35, so they reach into it and leave no gap.
  model.Box({0.18F, 0.2F, 0}, {0.09F, 0.4F, 0.09F}, kGold).MirrorX();
  return model;
}

Clip Gobble() {
  // The head swings between 30 and 48 degrees, lowest at 0.25 and 0.75, which makes two gulps in a
  // pass.
  return moves::Sniff(35).Turn("head", {{0, {30, 0, 0}}, {0.25F, {48, 0, 0}}, {0.5F, {30, 0, 0}}, {0.75F, {48, 0, 0}}});
}

// The animator sits on the "model" child and not on `parent`, so its Owner() is the model.
engine::Animator& AddAnimal(Object& parent, const QuadrupedLook& look, const SharedRepertoire& repertoire) {
  Object& model = parent.AddChild("model");
  AddQuadruped(model, look);
  return model.Add<engine::Animator>(repertoire);
}

}  // namespace

// A dog that is running but has "still" at 1 misses the first rule and, unless he is eating, falls
// through to the sniffing at the end.
engine::Animator& AddDogFigure(Object& parent) {
  static const QuadrupedLook look(Dog());
  static const SharedRepertoire repertoire =
      Repertoire()
          .WhenAll({{"state", SquadMember::kRunning}, {"still", 0}}, moves::Bound(0.36F))
          .When("state", SquadMember::kSwordAttack, moves::Bite(0.55F).Mark(moves::kBlowLands, "FinishHit"))
          .When("state", SquadMember::kDying, moves::RollOver())
          .When("eating", 1, Gobble())
          .Otherwise(moves::Sniff(35));
  return AddAnimal(parent, look, repertoire);
}

// A "state" other than 1 leaves her grazing, so the squad's further states have no clips here.
engine::Animator& AddCowFigure(Object& parent) {
  static const QuadrupedLook look(Cow());
  static const SharedRepertoire repertoire =
      Repertoire().When("state", 1, moves::Trot(0.55F)).Otherwise(moves::Sniff(14));
  return AddAnimal(parent, look, repertoire);
}

// The peck fills 0.5 to 0.74 of a 1.3 second pass, about 0.65 to 0.96 seconds, and the rest is a
// pause. On the move, a pass is one hop of 0.3 seconds that rolls from side to side.
game::ChickenFollow& AddChicken(Object& parent, Vec3 at, Object& follows) {
  static const Mesh mesh = Chicken().Build();
  static const SharedRepertoire repertoire =
      Repertoire()
          .When("still", 1, Clip::Loop(1.3F).Turn("model", {{0.5F, {}}, {0.62F, {50, 0, 0}}, {0.74F, {}}}))
          .Otherwise(Clip::Loop(0.3F)
                         .Move("model", {{0, {}}, {0.5F, {0, 0.45F, 0}}})
                         .Turn("model", {{0, {14, 0, -8}}, {0.5F, {4, 0, 8}}}));
  Object& object = parent.AddChild("Chicken", at);
  // The clips look for a child called "model", so the name has to match. They move only that
  // child, which leaves the position of the object itself to the agent.
  Show(object, "model", mesh);
  auto& chicken = object.Add<game::ChickenFollow>();
  chicken.followTarget = follows;
  chicken.agent = AddAgent(object, 8, 0.4F);
  chicken.agent->stopping_distance = 3;
  // This needs the agent assigned above. It ties the agent to the animator whose "still" value
  // chooses between pecking and hopping.
  SignalStillness(*chicken.agent, object.Add<engine::Animator>(repertoire));
  return chicken;
}

// Models the dog afresh on each call, unlike the figures, which keep their looks.
Model DogModel() { return Dog().Standing(); }

Model CowModel() { return Cow().Standing(); }

}  // namespace content
