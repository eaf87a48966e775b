/*
 * Builds the two four-legged dwellers of the mine and the nest that sends them out. Each kind has
 * one look and one repertoire, shared by all its animals, while health and other numbers come in
 * with each template. A nest holds such a template for its brood and is itself a spawner with a
 * health bar and a hit box. Its effects follow it by polling: small watchers read its health and
 * its destroyed flag, so the spawner needs no knowledge of them.
 */
#include "content/templates/actors/mine_dwellers.h"

#include "content/art/effects.h"
#include "content/templates/actors/overheads.h"
#include "content/templates/actors/projectiles.h"
#include "content/templates/actors/quadruped.h"
#include "content/templates/actors/rigging.h"
#include "content/templates/actors/tokens.h"
#include "core/level/layers.h"
#include "enemies/kinds/mine_monsters.h"
#include "engine/animation/animator.h"
#include "engine/navigation/agent.h"

namespace content {
namespace {

using engine::Clip;
using engine::Repertoire;
using engine::SharedRepertoire;
using game::FarmMonster;
using namespace palette;

constexpr Color kEye = Color::Hex(0xff4a3d);
constexpr Color kVenom = Color::Hex(0xb4f04a);
constexpr Color kFlesh = Color::Hex(0xe89aa8);
constexpr Bulk kCreature{0.95F, 2.8F};
constexpr float kNestRadius = 3;
constexpr float kSpitRange = 11;

// Hip, neck and rump say where the parts join the trunk, and each part is modelled around its own
// joint. The turn of 95 degrees tips the head's height of 1.4 forward into a snout, which is why
// the nose sits out at z 1.28.
QuadrupedModel Rat() {
  constexpr Color kFur = Color::Hex(0xb9a79c);
  QuadrupedModel rat{.hip = {0.5F, 0.5F, 0.55F}, .neck = {0, 0.6F, 0.9F}, .rump = {0, 0.3F, -1}};
  rat.trunk.Block({0, -0.1F, 0}, {1.4F, 1.25F, 2.1F}, kFur, {0.7F, 0.7F});
  rat.head.Block({0, 0.1F, -0.15F}, {1.15F, 1.4F, 1}, kFur, {0.3F, 0.3F}).Turn({95, 0, 0});
  rat.head.Box({0, 0.02F, 1.28F}, Vec3(0.28F), kFlesh);
  rat.head.Box({0, -0.26F, 1.05F}, {0.24F, 0.34F, 0.08F}, kCream);
  rat.head.Box({0.3F, 0.36F, 0.5F}, Vec3(0.22F), kEye).Glow().MirrorX();
  rat.head.Rod({0.58F, 0.75F, -0.05F}, {0.6F, 0.78F, 0.08F}, 0.42F, kFlesh, 5).MirrorX();
  rat.tail.Block({}, {0.26F, 2, 0.26F}, kFlesh, {0.3F, 0.3F}).Turn({-75, 0, 0});
  rat.leg.Box({0, -0.25F, 0.05F}, {0.3F, 0.5F, 0.42F}, kFlesh);
  return rat;
}

// The pupils lie a hair in front of the eyes: an eye's face is at 0.5 + 0.46 / 2 = 0.73 and the
// decal at 0.74. Flush with the face, the two surfaces would flicker.
QuadrupedModel Spitter() {
  QuadrupedModel toad{.hip = {0.9F, 0.6F, 0.55F}, .neck = {0, 0.75F, 0.45F}, .rump = {0, 0.9F, -0.5F}};
  toad.trunk.Ball({0, 0.45F, -0.1F}, 1.05F, kTeal, 6);
  toad.head.Block({0, -0.05F, 0.35F}, {1.7F, 0.65F, 1.2F}, kTeal, {0.8F, 0.8F});
  toad.head.Box({0, -0.22F, 0.35F}, {1.55F, 0.34F, 1.15F}, kVenom).Glow();
  toad.head.Box({0.48F, 0.72F, 0.5F}, Vec3(0.46F), kGold).MirrorX();
  toad.head.Decal({0.48F, 0.72F, 0.74F}, {0.14F, 0.34F}, kInk).MirrorX();
  toad.tail.Cone({0, 0.2F, 0}, 0.34F, 1.2F, kCrystal, 4).Turn({-25, 0, 0}).Glow();
  toad.tail.Cone({0.45F, 0, -0.1F}, 0.26F, 0.9F, kCrystal, 4).Turn({-30, 0, -35}).MirrorX();
  toad.leg.Block({0, -0.6F, 0}, {0.6F, 0.75F, 0.7F}, kTeal.Shaded(0.8F), {0.6F, 0.6F});
  return toad;
}

// The trunk swells until 0.48 of the loop, about 0.8 s in, and snaps small at `kBlowLands`, where
// `CreatureMoves` puts the "Hit" mark. That moment must stay between 0.48 and 0.7 for the keys to
// keep their order.
Clip Spit() {
  return Clip::Loop(1.7F)
      .Scale("trunk", {{0, engine::kOne}, {0.48F, Vec3(1.3F)}, {moves::kBlowLands, Vec3(0.9F)}, {0.7F, engine::kOne}})
      .Turn("head", {{0, {}}, {0.48F, {-30, 0, 0}}, {moves::kBlowLands, {12, 0, 0}}});
}

// The attack comes by value because the mark is added to it here. Whatever clip is passed should
// reach its striking pose at `kBlowLands`, or the hit and the picture drift apart.
SharedRepertoire CreatureMoves(const Clip& gait, Clip attack) {
  return Repertoire()
      .When("state", FarmMonster::kRunning, gait)
      .When("state", FarmMonster::kAttacking, attack.Mark(moves::kBlowLands, "Hit"))
      .When("state", FarmMonster::kCollapsing, moves::RollOver(), {.fade = 0.05F})
      .Otherwise(moves::Sniff(20));
}

// The part that both kinds share. The caller adds the component first, since the kinds differ in
// its class, and sets what is special to that class afterwards.
void Embody(FarmMonster& monster, const QuadrupedLook& look, const SharedRepertoire& repertoire,
            const EnemyNumbers& numbers, const Toughness& toughness) {
  AddSingleHitBox(monster, kCreature);
  Equip(monster, AddQuadruped(monster.Owner(), look), kCreature, numbers, toughness);
  AnimateEnemy(monster, repertoire);
}

// The statics are made when the first rat is built and serve all later ones, so nothing that
// depends on `numbers` or `toughness` may go into them.
void BuildRat(Object& object, const EnemyNumbers& numbers, const Toughness& toughness) {
  static const QuadrupedLook look(Rat());
  static const SharedRepertoire repertoire = CreatureMoves(moves::Trot(0.28F), moves::Bite(0.85F));
  Embody(object.Add<game::EnemyFighterNoRegdoll>(), look, repertoire, numbers, toughness);
}

void BuildSpitter(Object& object, const EnemyNumbers& numbers, const Toughness& toughness) {
  static const QuadrupedLook look(Spitter());
  static const SharedRepertoire repertoire = CreatureMoves(moves::Bound(0.55F), Spit());
  auto& spitter = object.Add<game::EnemyShooterNoRegdol>();
  Embody(spitter, look, repertoire, numbers, toughness);
  spitter.AttakeDistance = kSpitRange;
  // Halting at 10, one unit inside the range of 11, leaves it some slack: a target that steps back
  // a little can still be spat at.
  spitter.Agent->stopping_distance = kSpitRange - 1;
  spitter.shootPos = object.AddChild("shootPos", {0, 1.5F, 1.3F});
  spitter.enemyBullet = projectiles::Glob(kVenom, 0.9F);
}

Model Rubble() {
  Model model;
  model.Ball({0, 0.2F, kNestRadius - 0.5F}, 0.85F, kRock.Shaded(1.3F), 5).Around(8).Roughen(0.25F).Mottle(0.1F);
  model.Cylinder({}, kNestRadius - 0.5F, 0.15F, kInk, 8);
  return model;
}

// The rod's dark front end is the doorway. It faces +z, the side on which `AddNest` puts the spawn
// point, so the two must be turned together. The glowing disc, 0.95 in radius at height 3.85, lies
// just inside the upper lip.
Model Mound() {
  Model model;
  model.Lathe({}, {{2.6F, 0}, {2.5F, 1.3F}, {1.6F, 2.7F}, {1.05F, 3.4F}, {1.25F, 3.9F}}, kEnemyCloth).Mottle(0.1F);
  model.Cylinder({0, 3.85F, 0}, 0.95F, 0.1F, kVenom).Glow();
  model.Ball({1.2F, 2, 1.6F}, 0.55F, kVenom, 5).Glow().Around(5);
  model.Cone({2.2F, 0.9F, 0}, 0.36F, 1.9F, kCream, 4).Turn({0, 0, -28}).Around(6);
  model.Rod({0, 0.6F, 1.6F}, {0, 0.6F, 2.9F}, 1.15F, kEnemyCloth.Shaded(0.8F)).Paint(engine::kForward, kInk);
  return model;
}

// For a nest, the number of `kRunning` means a ruin. The single key is flat from the start, so it
// is the fade of 0.3 s that shows the mound sinking. The rubble is not animated and remains.
SharedRepertoire NestMoves() {
  return Repertoire()
      .When("state", FarmMonster::kRunning, Clip::Once(0.1F).Scale("mound", {{0, {0.9F, 0, 0.9F}}}), {.fade = 0.3F})
      .Otherwise(Clip::Loop(1.3F).Scale("mound", {{0, engine::kOne}, {0.5F, {1.05F, 0.92F, 1.05F}}}));
}

}  // namespace

// The numbers are copied out of the table now, not at each spawn, so the template keeps no
// reference into it.
engine::Template<FarmMonster> MineDwellerTemplate(MineDweller kind, const Toughness& toughness) {
  if (kind == MineDweller::kRat) {
    return {"Rat", [toughness, numbers = Enemies().rat](Object& object) { BuildRat(object, numbers, toughness); }};
  }
  return {"Spitter",
          [toughness, numbers = Enemies().spitter](Object& object) { BuildSpitter(object, numbers, toughness); }};
}

game::Spawner& AddNest(Object& parent, Vec3 at, int index, MineDweller brood, const Toughness& toughness) {
  // Stones and mound are separate meshes so that the mound can breathe and collapse alone.
  static const Mesh rubble = Rubble().Build();
  static const Mesh mound_mesh = Mound().Build();
  static const SharedRepertoire repertoire = NestMoves();
  Object& object = Show(parent, "Nest", rubble, at);
  AddPresence(object, game::layers::kEnemy, {1.5F, 5});
  // The core's radius of 2.6 lies 0.4 inside the hit box added below, so a shot from the side
  // meets the hit box first.
  object.AddChild("solid").Add<engine::CapsuleCollider>(kNestRadius - 0.4F, 8.0F, engine::kUp);

  const NestNumbers& numbers = Enemies().nest;
  auto& nest = object.Add<game::Spawner>();
  nest.index = index;
  nest.StartHp = Scaled(numbers.health, toughness.health);
  nest.monster = MineDwellerTemplate(brood, toughness);
  nest.spawnInterval = numbers.interval;
  nest.spawnPoint = object.AddChild("spawnPoint", {0, 0, kNestRadius + 1});
  nest.Lighter = tokens::Lighter();
  nest.resCount = numbers.dynamite;
  nest.resPoint = object.AddChild("resPoint", {0, 2, 0});
  nest.HpPanelFill = AddHealthBar(object, 6.5F, kRed, 180);
  nest.HpPanelFill->Hide();
  nest.Animator = object.Add<engine::Animator>(repertoire);
  AddSingleHitBox(nest, {kNestRadius, 5});

  // The name must stay "mound", for the clips of `NestMoves` find their part by it. The fumes hang
  // under it and so move with its breathing.
  Object& mound = Show(object, "mound", mound_mesh);
  Object& fumes = effects::Add(mound, effects::Smoke(kVenom, 0.8F), {0, 4, 0}).Owner();
  Object& burst = effects::AddExplosion(object, kNestRadius, {0, 2, 0});
  object.Add<Flinch>(mound, [&nest] { return static_cast<float>(nest.CurHp); }).chips =
      effects::Add(object, effects::Waiting(effects::Chips(kVenom, 5)), {0, 3, 0});
  // Both functions run long after this one has returned. They may capture by reference because
  // `nest`, `fumes` and `burst` are themselves references to things that live with the nest's
  // object; a plain local variable would be gone by then.
  object.Add<Cue>([&nest] { return nest.IsDestroy; },
                  [&] {
                    fumes.SetActive(false);
                    burst.SetActive(nest.CurHp <= 0);  // One that was loaded as a ruin has its full health.
                  });
  return nest;
}

Model NestModel() {
  Model model = Rubble();
  model.Add(Mound());
  return model;
}

}  // namespace content
