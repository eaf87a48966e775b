/*
 * Fits actors with colliders, agents, ragdolls, hit boxes, loot and effects. AddRagdoll makes
 * jointed limbs whose list can go to SetHitBoxes, while AddSingleHitBox makes one box and passes
 * it there itself. Equip fills in an enemy's numbers, scaled by its toughness, and attaches the
 * looks that react to them. AnimateEnemy links the clips' "Hit" event to the monster through an
 * EnemyBody. A monster's limbs stay kinematic until something else releases them.
 */
#include "content/templates/actors/rigging.h"

#include "content/art/effects.h"
#include "content/templates/actors/projectiles.h"
#include "content/templates/actors/tokens.h"
#include "core/level/layers.h"
#include "enemies/kinds/enemy_part.h"
#include "engine/animation/animator.h"
#include "engine/navigation/agent.h"
#include "engine/physics/joint.h"

namespace content {
namespace {

using engine::Body;
using engine::Ref;

/// From an enemy's skin to whom it can strike, and how much of that it closes before it stops.
constexpr float kReach = 2.1F;
constexpr float kCloseIn = 0.9F;

// `center` runs along the limb's own up axis from its joint: positive for a torso or head that
// rises from it, negative for an arm or leg that hangs.
Body& AddLimb(Object& limb, Vec3 size, float center, float mass, engine::Layer layer) {
  limb.SetLayer(layer);
  engine::AddTrigger<engine::BoxCollider>(limb, size, engine::kUp * center);
  Body& body = limb.Add<Body>(engine::BodyTraits{.mass = mass, .friction = 0.9F, .bounce = 0.2F, .angular_drag = 1});
  body.SetKinematic(true);
  return body;
}

engine::Particles& AddHidden(Object& parent, const engine::ParticleStyle& style, float height) {
  engine::Particles& effect = effects::Add(parent, style, {0, height, 0});
  effect.SetActive(false);
  return effect;
}

}  // namespace

engine::Collider& AddPresence(Object& actor, engine::Layer layer, Bulk bulk) {
  actor.SetLayer(layer);
  // Raised by half its height, so that the capsule stands on the actor's origin instead of being
  // centred on it.
  return engine::AddTrigger<engine::CapsuleCollider>(actor, bulk.radius, bulk.height, engine::kUp * (bulk.height / 2));
}

engine::Agent& AddAgent(Object& actor, float speed, float radius) {
  auto& agent = actor.Add<engine::Agent>();
  agent.SetSpeed(speed);
  agent.radius = radius;
  return agent;
}

// Every limb gets the same push at death, so light heads on heavy legs make the body topple backward.
std::vector<Ref<Body>> AddRagdoll(const Figure& figure, float girth, engine::Layer layer) {
  // Mass grows with the square root of the figure's scale: one four times as tall has limbs twice
  // as heavy.
  const float weight = std::sqrt(figure.root.LocalScale().y);
  const Vec3 wide(girth, 1, girth);
  Body& torso = AddLimb(figure.torso, Vec3(1.2F, 1.2F, 0.76F) * wide, 0.6F, 4.5F * weight, layer);
  // The torso goes in first, which callers may rely on; `hang` then appends each limb and joins it
  // to the torso.
  std::vector<Ref<Body>> parts{torso};
  const auto hang = [&](Object& limb, Vec3 size, float center, float mass, float swing) {
    parts.emplace_back(AddLimb(limb, size, center, mass * weight, layer));
    auto& joint = limb.Add<engine::Joint>();
    joint.connected = torso;
    joint.swing = swing;
  };
  hang(figure.head, Vec3(1.2F), 0.6F, 3, 30);
  for (Object* arm : {&figure.left_arm, &figure.right_arm}) hang(*arm, {0.44F, 1.2F, 0.44F}, -0.55F, 4, 100);
  // Girth widens the torso and legs in x and z but leaves the head and arms as they are.
  for (Object* leg : {&figure.left_leg, &figure.right_leg}) hang(*leg, Vec3(0.5F, 1, 0.55F) * wide, -0.5F, 7, 55);
  return parts;
}

int Scaled(int number, float factor) {
  // Rounds to the nearest whole number, but a positive number never falls below 1 and a zero may
  // stay zero: 3 at 0.1 gives 1, 0 at 5 gives 0, and 5 at 1.5 gives 8.
  return std::max(static_cast<int>(std::lround(static_cast<float>(number) * factor)), std::min(number, 1));
}

void SetHitBoxes(game::FarmMonster& monster, std::vector<Ref<Body>> parts) {
  // Each part learns its monster before the list is moved into it; after the move `parts` can no
  // longer be walked.
  for (const Ref<Body>& part : parts) part->Owner().Add<game::EnemyPart>().FarmMonster = monster;
  monster.Parts = std::move(parts);
}

void AddSingleHitBox(game::FarmMonster& monster, Bulk bulk) {
  // A child of its own, because the hit box needs the kEnemyPart layer while Equip puts the
  // monster's object on kEnemy.
  Object& box = monster.Owner().AddChild("hit_box");
  AddPresence(box, game::layers::kEnemyPart, bulk);
  Body& body = box.Add<Body>();
  body.SetKinematic(true);
  SetHitBoxes(monster, {body});
}

EnemyLooks& Equip(game::FarmMonster& monster, Object& model, Bulk bulk, const EnemyNumbers& numbers,
                  const Toughness& toughness) {
  Object& object = monster.Owner();
  // A little wider than the body and at least twice the shot height, so that even for a low
  // creature the capsule's middle is no lower than a shot flies.
  AddPresence(object, game::layers::kEnemy, {bulk.radius + 0.2F, std::max(bulk.height, 2 * projectiles::kShotHeight)});
  monster.AttakeDistance = bulk.radius + kReach;
  monster.Agent = AddAgent(object, numbers.speed, bulk.radius);
  // The agent halts inside striking range, not at its edge. With a radius of 0.8 it strikes from
  // 2.9 and stops at 2.0.
  monster.Agent->stopping_distance = monster.AttakeDistance - kCloseIn;

  monster.StartHp = monster.CurHp = Scaled(numbers.health, toughness.health);
  monster.Damag = Scaled(numbers.damage, toughness.damage);
  monster.Cost = Scaled(numbers.coins, toughness.coins);
  // The two chances replace the kind's own instead of scaling them, so an explicit 0 rules the
  // drop out.
  monster.LighterChanse = toughness.dynamite_chance.value_or(numbers.dynamite_chance);
  monster.DiamondChanse = toughness.diamond_chance.value_or(numbers.diamond_chance);
  monster.DiamondCount = 1;
  monster.Money = tokens::Money();
  monster.Lighter = tokens::Lighter();
  monster.Diamond = tokens::Diamond();

  const float chest = bulk.height * 0.55F;
  // The three effects are made now but start inactive, and EnemyLooks reads the last two to choose
  // its tint. Electric holds the effect's object, which is why it can also serve as a trapping.
  monster.Electric = AddHidden(object, effects::Crackle(bulk.radius * 1.5F), chest).Owner();
  monster.FrozenParticle = AddHidden(object, effects::Glitter(palette::kIce, bulk.radius * 1.6F), chest);
  monster.FireParticle = AddHidden(object, effects::Flames(bulk.radius + 0.6F), chest * 1.3F);
  auto& looks = object.Add<EnemyLooks>(model, monster);
  looks.chips = effects::Add(object, effects::Waiting(effects::Chips(Color::Hex(0xa03fd0), 5)), {0, chest, 0});
  looks.trappings = {monster.Electric};
  return looks;
}

engine::Animator& AnimateEnemy(game::FarmMonster& monster, engine::SharedRepertoire moves) {
  auto& relay = monster.Owner().Add<game::EnemyBody>();
  relay.farmMonster = monster;
  auto& animator = monster.Owner().Add<engine::Animator>(std::move(moves));
  // The relay is captured by reference; it sits on the same object as the animator that calls it.
  animator.On("Hit", [&relay] { relay.Hit(); });
  monster.Animator = animator;
  return animator;
}

}  // namespace content
