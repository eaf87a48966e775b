#pragma once

#include "content/art/figure.h"
#include "content/templates/actors/numbers.h"
#include "content/templates/actors/reactions.h"
#include "content/templates/actors/toughness.h"
#include "engine/animation/repertoire.h"
#include "engine/physics/body.h"
#include "engine/physics/collider.h"

/// The fittings that actors of every kind are put together from.
namespace content {

/// How much room an actor takes.
struct Bulk {
  float radius = 0.8F;
  float height = 3.5F;
};

/// The upright trigger by which others notice an actor.
engine::Collider& AddPresence(Object& actor, engine::Layer layer, Bulk bulk = {});

engine::Agent& AddAgent(Object& actor, float speed, float radius = 0.7F);

/// Makes each limb a kinematic trigger, jointed to the torso, ready to be let loose. Returns them, the torso first.
std::vector<engine::Ref<engine::Body>> AddRagdoll(const Figure& figure, float girth, engine::Layer layer);

int Scaled(int number, float factor);

/// Makes the parts the monster's hit boxes.
void SetHitBoxes(game::FarmMonster& monster, std::vector<engine::Ref<engine::Body>> parts);

/// One hit box for a creature that does not fall apart.
void AddSingleHitBox(game::FarmMonster& monster, Bulk bulk);

/// Gives an enemy on legs its numbers, agent, loot and effects. `model` is what flashes when it is hit.
EnemyLooks& Equip(game::FarmMonster& monster, Object& model, Bulk bulk, const EnemyNumbers& numbers,
                  const Toughness& toughness);

/// Adds the animator of an enemy that is no boss. Its clips' "Hit" lands the blow.
engine::Animator& AnimateEnemy(game::FarmMonster& monster, engine::SharedRepertoire moves);

}  // namespace content
