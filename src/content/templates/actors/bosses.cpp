/*
 * Turns a boss's number into a template that builds him. CharacterOf gives his model, size, order
 * of skills and gun, and BossTemplate joins that with his numbers, train part and box into a
 * Recipe. When the template runs, BuildSingle or SplittingTemplate adds the boss component and
 * Embody does the shared work: body, hit boxes, reach, health bar, then Animate, then AddGun if he
 * has a gun. That order matters, as AddGun uses the animator that Animate sets. After that, events
 * in the clips drive the rules, effects and noises.
 */
#include "content/templates/actors/bosses.h"

#include "base/boxes/boss_box.h"
#include "content/art/effects.h"
#include "content/sounds/voice.h"
#include "content/templates/actors/boss_models.h"
#include "content/templates/actors/boss_moves.h"
#include "content/templates/actors/overheads.h"
#include "content/templates/actors/projectiles.h"
#include "content/templates/actors/rigging.h"
#include "content/templates/actors/tokens.h"
#include "core/camera/clears_the_view.h"
#include "core/level/layers.h"
#include "enemies/bosses/boss.h"
#include "enemies/bosses/boss_many_parts.h"
#include "engine/animation/animator.h"
#include "engine/graphics/mesh_view.h"
#include "engine/navigation/agent.h"

namespace content {
namespace {

using engine::Template;
using game::BossBase;
using game::BossSkill;
using enum game::BossSkill;
namespace layers = game::layers;
namespace models = boss_models;
using namespace palette;

constexpr Color kAlarm = Color::Hex(0xff2a1f);
constexpr int kDoorDamage = 6;

struct Gunnery {
  float range = 0;  // 0 for a boss without a gun. Within the pistol's.
  Color barrel;
  Color shot;
};

struct Character {
  FigureModel (*model)();
  float scale;

  /// The rules skip the first entry after the first pass, and a gunner's last entry always.
  std::vector<BossSkill> series;
  Gunnery gun = {};
  bool splits = false;
};

// The table is static, so the reference stays good. `at` throws for an index outside the eight.
const Character& CharacterOf(int index) {
  static const std::array<Character, kBossCount> cast{{
      {models::Boar, 2.1F, {OneHand, OneHand, Jump}},
      {models::PumpkinKing, 2.3F, {MassUpShoot, OneHand, MassUpShoot}},
      {models::Marshal, 2.2F, {Shoot, Shoot}, {14, kSlate, kGold}},
      {models::Toadstool, 2.5F, {Jump, OneHand, Jump}, {}, /*splits=*/true},
      {models::Furnace, 2.4F, {Fire, Fire}, {11, kRust, kEmber}},
      {models::Bull, 2.5F, {Jump, Jump, Jump, OneHand}},
      {models::Cactus, 2.4F, {Shoot, Shoot, Shoot, MassUpShoot, Shoot}, {14, kWood, kPink}},
      {models::Golem, 2.9F, {Jump, MassUpShoot, Jump, OneHand, Jump}},
  }};
  return cast.at(index);
}

/// One size of the boss who splits: 1, then 3, then 6.
struct Generation {
  float scale;
  float strength;
  int offspring;
};
// The factors are relative to the first boss and not to the parent: the smallest toadstool has a
// scale of 2.5 * 0.45 = 1.125. The last entry must have no offspring, since SplittingTemplate
// would otherwise read past the end of the array.
constexpr std::array<Generation, 3> kGenerations{{{1, 1, 3}, {0.68F, 0.35F, 2}, {0.45F, 0.12F, 0}}};

/// What one boss template is built from.
struct Recipe {
  int index;
  BossNumbers numbers;
  Template<game::BossBox> box;
  Template<game::TrainPart> part;
  FigureLook look;
};

/// The ground that a jump will hit, with a disc that fills it as the landing nears.
Object& AddWarning(Object& parent) {
  static const Mesh disc = [] {
    Model model;
    model.Cylinder({}, BossBase::kJumpRadius, 0.02F, kAlarm, 28).Glow();
    return model.Build();
  }();
  static const Mesh rim = [] {
    Model model;
    model.Box({0, 0.08F, BossBase::kJumpRadius}, {1.5F, 0.02F, 0.4F}, kAlarm).Glow().Around(28);
    return model.Build();
  }();
  Object& warning = Show(parent, "warning", disc, {0, 0.12F, 0});
  // The name is the one the jump clip scales, from nothing to full size.
  Show(warning, "threat", disc, {0, 0.05F, 0});
  // Only the two discs exist at this point, so they turn translucent and the rim added next keeps
  // its full colour.
  for (auto* view : warning.GetAllInTree<engine::MeshView>()) view->tint = engine::kWhite.WithAlpha(0.3F);
  Show(warning, "rim", rim);
  warning.SetActive(false);
  return warning;
}

void Animate(BossBase& boss, EnemyLooks& looks, float scale, bool gunner) {
  Object& object = boss.Owner();
  auto& relay = object.Add<game::BossBody>();
  // The clip events reach the boss's rules through this relay, so it needs its boss before the
  // animator can raise one.
  relay.farmMonster = boss;
  auto& animator = object.Add<engine::Animator>(BossMoves(gunner));
  boss.Animator = animator;
  animator.On("Hit", [&relay] { relay.Hit(); });
  animator.On("JumpAttak", [&relay] { relay.JumpAttak(); });
  animator.On("Shoot", [&relay] { relay.Shoot(); });
  animator.On("MasUpShoot", [&relay] { relay.MasUpShoot(); });
  animator.On("FinishBit", [&relay] { relay.FinishBit(); });

  // Adds an effect that waits, and starts it each time the event comes. An event can have several
  // handlers: "JumpAttak" sets off the shock, the rubble, the quake and the rules.
  const auto on = [&](const char* event, const engine::ParticleStyle& style, Vec3 at) {
    animator.On(event, effects::Add(object, effects::Waiting(style), at), &engine::Particles::Play);
  };
  engine::ParticleStyle shock = effects::Dust(BossBase::kJumpRadius * 0.6F, 70);
  shock.speed = BossBase::kJumpRadius * 3;
  shock.size = 2.4F;
  engine::ParticleStyle rubble = effects::Chips(kSoil, 24);
  rubble.radius = BossBase::kJumpRadius * 0.5F;
  rubble.speed = 14;
  rubble.size = 0.9F;
  engine::ParticleStyle embers = effects::Flames(scale * 0.8F);
  // The flames would otherwise burn on after the volley, as "Kindle" only starts them.
  embers.loop = false;
  on("Hit", effects::Dust(1.4F, 8), {0, 0.3F, 2 * scale});
  on("JumpAttak", shock, {});
  on("JumpAttak", rubble, {});
  on("Kindle", embers, {0, 3.7F * scale, 0});

  // Each noise gets a Voice of its own, because a Voice holds just one.
  animator.On("Hit", object.Add<Voice>(Noise::kSwipe), &Voice::Play);
  animator.On("JumpAttak", object.Add<Voice>(Noise::kQuake), &Voice::Play);
  animator.On("MasUpShoot", object.Add<Voice>(Noise::kFlame), &Voice::Play);

  Object& warning = AddWarning(object);
  // The warning shows from the crouch to the landing and is hidden the rest of the time.
  animator.On("Crouch", [&warning] { warning.SetActive(true); });
  animator.On("JumpAttak", [&warning] { warning.SetActive(false); });
  looks.trappings.emplace_back(warning);
}

// Call it after Animate, since it adds handlers to boss.Animator.
void AddGun(BossBase& boss, const Figure& figure, const Character& character, int damage) {
  const Gunnery& gunnery = character.gun;
  Object& object = figure.AddHand().AddChild("gun");
  // The shot clip stretches the child named "cannon". The muzzle point and the effects hang from
  // the gun beside it, so they are not stretched along.
  Show(object, "cannon", models::Cannon(gunnery.barrel, kGold).Build());
  auto& gun = object.Add<game::EnemyWeapon>();
  gun.damag = damage;
  gun.enemyBullet = projectiles::Glob(gunnery.shot, 1.7F);
  gun.ShootPos = object.AddChild("ShootPos", {0, 0, 1});
  // This one hangs from the boss himself, so the swing of the arm does not move it.
  gun.GunEay = boss.Owner().AddChild("GunEay", {0, 3.5F, 0});
  boss.weapon = gun;
  // Replaces the reach that Embody worked out for blows.
  boss.AttakeDistance = gunnery.range;

  engine::ParticleStyle charge = effects::Crackle(0.5F);
  charge.loop = false;
  // "Aim" comes at 0.04 and "Shoot" at 0.6 of a 1.3 second pass, about 0.73 seconds apart, so the
  // charge is over just before the shot.
  charge.duration = 0.7F;
  charge.rate = 60;
  charge.end_color = gunnery.shot;
  boss.Animator->On("Aim", effects::Add(object, effects::Waiting(charge), {0, 0, 1.8F}), &engine::Particles::Play);

  // The first skill in the series decides between a jet of fire and a muzzle flash, so a gunner's
  // series should not mix the two.
  const bool flames = character.series.front() == Fire;
  boss.fire = effects::Add(
      object, effects::Waiting(flames ? projectiles::Jet(game::SpecialType::fire) : effects::MuzzleFlash()),
      {0, 0, 1.8F});
  // The hand already carries the figure's scale, and dividing by it cancels that: for the furnace
  // 1.2 / 2.4 = 0.5, which comes out at 1.2 in the world.
  if (flames) boss.fire->Owner().SetLocalScale(1.2F / character.scale);
  boss.Animator->On("Shoot", object.Add<Voice>(flames ? Noise::kFlame : Noise::kCannon), &Voice::Play);
}

void Embody(BossBase& boss, const Recipe& recipe, const Generation& generation = kGenerations.front()) {
  const Character& character = CharacterOf(recipe.index);
  const float scale = character.scale * generation.scale;
  // The root makes force fall more slowly than strength: a strength of 0.12 still leaves a force
  // of about 0.35, which scales the jump's damage below.
  const float force = std::sqrt(generation.strength);
  const Figure figure = AddFigure(boss.Owner(), recipe.look, scale);
  boss.Owner().Add<game::ClearsTheView>(0.0F);
  SetHitBoxes(boss, AddRagdoll(figure, recipe.look.girth, layers::kEnemyPart));
  const EnemyNumbers numbers{recipe.numbers.health, recipe.numbers.blow, recipe.numbers.speed};
  EnemyLooks& looks = Equip(boss, figure.root, {0.85F * scale, 3.5F * scale}, numbers, {generation.strength, force});
  looks.flash_strength = 0.3F;

  // Reach grows with size: at scale 2.1 it is 2.5 + 3.36 = 5.86. The agent stops one unit short of
  // that, so he halts where his blow still lands.
  boss.AttakeDistance = 2.5F + 1.6F * scale;
  boss.Agent->stopping_distance = boss.AttakeDistance - 1;
  boss.Agent->turn_speed = 240;
  boss.series = character.series;
  boss.jumpDamag = Scaled(recipe.numbers.jump, force);
  boss.doorDamag = kDoorDamage;
  boss.TrainPart = recipe.part;
  boss.BossBox = recipe.box;

  game::HpBar& bar = AddHealthBar(boss.Owner(), 4.5F * scale + 1, kRed, 110 * scale);
  boss.Fill = bar.fill;
  looks.trappings.emplace_back(bar.Owner());
  // The same test decides the level arm here and the gun on the next line, so the pose and the
  // weapon go together.
  Animate(boss, looks, scale, character.gun.range > 0);
  if (character.gun.range > 0) AddGun(boss, figure, character, recipe.numbers.shot);
}

void BuildSingle(Object& object, const Recipe& recipe) {
  auto& boss = object.Add<game::Boss>();
  Embody(boss, recipe);
  boss.layerMask = {layers::kPlayerBody, layers::kDefault};
  boss.enemyBulletFireUp = projectiles::FireBall(recipe.numbers.burn);
  // The volley leaves from just above the point where "Kindle" lights the embers, 3.7 times the
  // scale.
  boss.shootPosBulletFireUp = object.AddChild("volley", {0, 3.8F * CharacterOf(recipe.index).scale, 0});
}

Template<game::BossManyParts> SplittingTemplate(const Recipe& recipe, std::size_t generation) {
  // The recipe is captured by value, since the template outlives this call. The next generation's
  // template is made only when a boss of this one is built, and the recursion ends at the
  // generation without offspring.
  return {"Boss", [=](Object& object) {
            auto& boss = object.Add<game::BossManyParts>();
            Embody(boss, recipe, kGenerations[generation]);
            boss.nextBossCount = kGenerations[generation].offspring;
            if (boss.nextBossCount > 0) {
              boss.nextBoss = SplittingTemplate(recipe, generation + 1);
            } else {
              boss.series = {OneHand};  // Six landings at once would leave nowhere to stand.
            }
            // The offspring appear in a puff of dust, but the first boss does not.
            if (generation > 0) effects::Add(object, effects::Dust(2), engine::kUp);
          }};
}

}  // namespace

Template<game::FarmMonster> BossTemplate(int index, Template<game::BossBox> box) {
  const Character& character = CharacterOf(index);
  // The look is made once here, and each boss built from this template uses a copy of the recipe
  // that holds it.
  const Recipe recipe{index, Enemies().bosses.at(index), std::move(box), tokens::TrainPart(index),
                      FigureLook(character.model())};
  if (character.splits) return SplittingTemplate(recipe, 0);
  return {"Boss", [recipe](Object& object) { BuildSingle(object, recipe); }};
}

Model BossPortrait(int index) {
  Model portrait;
  // A head is built upward from the neck, so it is lowered by 0.7 to bring its middle near the
  // origin.
  portrait.Add(CharacterOf(index).model().head, {0, -0.7F, 0});
  return portrait;
}

}  // namespace content
