/*
 * Builds the surface's enemies out of a shared look and repertoire per kind, numbers from the
 * enemy table, and a behaviour component. BreedOf and NumbersOf turn a WaveEnemy into its art and
 * its figures, and Embody joins the two on a monster by adding the figure, ragdoll, equipment and
 * animation. WaveEnemyTemplate and ChaserTemplate wrap that work in templates whose numbers are
 * read when the template is asked for, not when an enemy spawns. AddGuard builds its guard at once
 * and ties him to a captive.
 */
#include "content/templates/actors/enemies.h"

#include "base/food/cow.h"
#include "content/art/effects.h"
#include "content/templates/actors/enemy_models.h"
#include "content/templates/actors/overheads.h"
#include "content/templates/actors/rigging.h"
#include "core/camera/clears_the_view.h"
#include "core/level/layers.h"
#include "enemies/kinds/enemy_building_destroyer.h"
#include "enemies/kinds/melee.h"
#include "engine/animation/animator.h"
#include "engine/animation/clip_player.h"
#include "engine/graphics/mesh_view.h"
#include "engine/navigation/agent.h"

namespace content {
namespace {

using engine::Clip;
using game::FarmMonster;
using namespace palette;
namespace models = enemy_models;

// The carrier's blast. The effect is drawn at 0.7 of it, so 6 gives a drawn size of 4.2.
constexpr float kExplosionRadius = 6;
constexpr int kGuardLeash = 20;

/// All that makes a kind, but its numbers.
struct Breed {
  // The gait plays while the monster runs and `still` is 0, so one that is held up in the running
  // state falls through to idle. The "Hit" mark sits at kBlowLands, the same moment at which Maul
  // below brings the arms down, so damage and picture agree.
  Breed(FigureModel (*make)(), float size, const Clip& gait, Clip blow)
      : model(make),
        look(make()),
        scale(size),
        repertoire(engine::Repertoire()
                       .WhenAll({{"state", FarmMonster::kRunning}, {"still", 0}}, gait)
                       .When("state", FarmMonster::kAttacking, blow.Mark(moves::kBlowLands, "Hit"))
                       .Otherwise(moves::Idle())) {}

  // Kept beside `look` because WaveEnemyModel needs the figure's model again, to stand it up as an
  // icon.
  FigureModel (*model)();
  FigureLook look;
  float scale;
  engine::SharedRepertoire repertoire;
};

/// Both arms, from over the head.
Clip Maul(float seconds) {
  // Key times are fractions of a pass, not seconds, so one swing serves a blow of any length. The
  // arms go from -80 up to -165 at 0.4 and are down at -55 when the blow lands.
  const std::vector<Clip::Key> swing{{0, {-80, 0, 0}}, {0.4F, {-165, 0, 0}}, {moves::kBlowLands, {-55, 0, 0}}};
  return Clip::Loop(seconds)
      .Turn("torso", {{0, {4, 0, 0}}, {0.4F, {-16, 0, 0}}, {moves::kBlowLands, {26, 0, 0}}})
      .Move("figure", {{0, {}}, {0.4F, {0, 0.15F, -0.15F}}, {moves::kBlowLands, {0, 0, 0.45F}}})
      .Turn("left_arm", swing)
      .Turn("right_arm", swing);
}

// Moves::Run with its own torso, head and arms. The torso leans 28 forward while the head tips 30
// back, which keeps the face to the front, and both arms trail behind.
Clip Dash(float seconds) {
  return moves::Run(seconds)
      .Turn("torso", {{0, {28, -6, 0}}, {0.5F, {28, 6, 0}}})
      .Hold("head", {-30, 0, 0})
      .Hold("left_arm", {55, 0, -18})
      .Hold("right_arm", {55, 0, 18});
}

// The right arm swings between -55 and -15 and so stays in front of the body, where the brute's
// club and the guard's weapon are held clear. The left swings freely, from 25 behind to 35 ahead.
Clip Stomp(float seconds) {
  return moves::Shamble(seconds)
      .Turn("left_arm", {{0, {25, 0, -18}}, {0.5F, {-35, 0, -18}}})
      .Turn("right_arm", {{0, {-55, 0, 18}}, {0.5F, {-15, 0, 18}}});
}

// The whole figure rises 0.7 by the middle of the pass and is down again for the next, with the
// arms flung up and out.
Clip Hop(float seconds) {
  return moves::Run(seconds)
      .Move("figure", {{0, {}}, {0.5F, {0, 0.7F, 0}}})
      .Hold("left_arm", {0, 0, -120})
      .Hold("right_arm", {0, 0, 120});
}

Clip Teeter(float seconds) {
  return moves::Shamble(seconds).Hold("left_arm", {0, 0, -85}).Hold("right_arm", {0, 0, 85});
}

// The entries stand in the order of WaveEnemy, since the kind is the index. A new kind needs its
// entry at the same place here and in NumbersOf. The array is built on the first call and lives
// on, so the references handed out stay good and all enemies of a kind share one look and
// repertoire.
const Breed& BreedOf(WaveEnemy kind) {
  static const std::array breeds{
      Breed(models::Shambler, 1, moves::Shamble(0.7F), Maul(1.1F)),
      Breed(models::Sprinter, 0.92F, Dash(0.45F), Maul(0.8F)),
      Breed(models::Brute, 1.3F, Stomp(0.95F), moves::Strike(1.4F)),
      Breed(models::Imp, 0.62F, Hop(0.4F), Maul(0.7F)),
      Breed(models::Ironclad, 1.08F, moves::Shamble(0.8F), moves::Strike(1.1F)),
      Breed(models::Scarecrow, 1.2F, Teeter(0.6F), moves::Chop(1)),
      Breed(models::Outlaw, 1, moves::Run(0.62F), moves::Strike(1)),
      Breed(models::Juggernaut, 1.65F, Stomp(1.1F), Maul(1.6F)),
      Breed(models::Carrier, 1.1F, moves::Shamble(0.75F).Hold("torso", {20, 0, 0}), Maul(1.6F)),
  };
  return breeds.at(static_cast<std::size_t>(kind));
}

// Unlike the breeds, this array is not static: each call reads the table afresh. Its order must
// also match WaveEnemy.
EnemyNumbers NumbersOf(WaveEnemy kind) {
  const EnemyTable& table = Enemies();
  const std::array numbers{table.shambler,  table.sprinter, table.brute,      table.imp,    table.ironclad,
                           table.scarecrow, table.outlaw,   table.juggernaut, table.carrier};
  return numbers.at(static_cast<std::size_t>(kind));
}

// The ragdoll is made from the figure, and the hit boxes from the ragdoll, so the order is fixed.
// Of the two sizes given to Equip, the first grows with girth and scale, the second with scale
// alone: girth 1.45 at scale 1.3 gives about 1.24 and 4.55.
Figure Embody(FarmMonster& monster, const Breed& breed, const EnemyNumbers& numbers, const Toughness& toughness) {
  const Figure figure = AddFigure(monster.Owner(), breed.look, breed.scale);
  monster.Owner().Add<game::ClearsTheView>(0.0F);
  SetHitBoxes(monster, AddRagdoll(figure, breed.look.girth, game::layers::kEnemyPart));
  Equip(monster, figure.root, {(0.45F + 0.35F * breed.look.girth) * breed.scale, 3.5F * breed.scale}, numbers,
        toughness);
  AnimateEnemy(monster, breed.repertoire);
  return figure;
}

Object& AddAura(Object& parent) {
  static const Mesh mesh = [] {
    Model model;
    model.Cylinder({0, 0.1F, 0}, 2.2F, 0.02F, kRed, 14).Glow();
    return model.Build();
  }();
  // Swells by 1.3 along the ground and leaves the height alone, so the disc stays flat. Mesh and
  // clip are static and shared by all carriers.
  static const engine::SharedClip pulse = Clip::Loop(0.6F).Scale("", {{0, engine::kOne}, {0.5F, {1.3F, 1, 1.3F}}});
  Object& aura = Show(parent, "aura", mesh);
  aura.Require<engine::MeshView>().tint = engine::kWhite.WithAlpha(0.45F);
  aura.Add<engine::ClipPlayer>(pulse);
  return aura;
}

// Embody runs before the keg is shown, because the keg hangs on the figure's torso and moves with
// it.
void BuildCarrier(Object& object, const EnemyNumbers& numbers, const Toughness& toughness) {
  static const Mesh keg = models::PowderKeg().Build();
  auto& carrier = object.Add<game::EnemyBuildingDestroyer>();
  const Figure figure = Embody(carrier, BreedOf(WaveEnemy::kCarrier), numbers, toughness);
  carrier.StateBot = game::CharacterState::RunToBuilding;
  carrier.Agent->stopping_distance = 0.3F;  // He goes off only within 5 of the middle of a building.
  carrier.explosionRadius = kExplosionRadius;
  carrier.explosion = effects::AddExplosion(object, kExplosionRadius * 0.7F, engine::kUp * 2.0F);
  carrier.enemyAura = AddAura(object);
  carrier.dinamit = Show(figure.torso, "keg", keg, {0, 0.3F, -1.25F}, {-12, 0, 0});
  engine::ParticleStyle fuse = effects::Crackle(0.1F);
  fuse.end_color = kEmber;
  // Just above the end of the cord in PowderKeg, which is at {0.1, 2.9, 0}. Move the two together.
  effects::Add(*carrier.dinamit, fuse, {0.1F, 2.95F, 0});
}

}  // namespace

// The lambdas capture by value: they may run long after this call, when a defaulted `toughness` is
// gone.
engine::Template<FarmMonster> WaveEnemyTemplate(WaveEnemy kind, const Toughness& toughness) {
  const EnemyNumbers numbers = NumbersOf(kind);
  if (kind == WaveEnemy::kCarrier)
    return {"Carrier", [=](Object& object) { BuildCarrier(object, numbers, toughness); }};
  return {"Enemy", [=](Object& object) { Embody(object.Add<game::Melee>(), BreedOf(kind), numbers, toughness); }};
}

engine::Template<game::EnemyRunner> ChaserTemplate(const Toughness& toughness) {
  static const Breed breed(models::Chaser, 1, Dash(0.5F), Maul(0.5F));
  return {"Chaser", [toughness, numbers = Enemies().chaser](Object& object) {
            auto& chaser = object.Add<game::EnemyRunner>();
            Embody(chaser, breed, numbers, toughness);
            chaser.StateBot = game::CharacterState::RunToFermer;
            // He has caught the farmer only within 2, and must still reach him, running, when the blow lands.
            chaser.Agent->stopping_distance = 1.5F;
            chaser.AttakeDistance = 4;
          }};
}

// The bar starts hidden, and the guard is given both its fill and its panel so that he can work it
// himself.
game::EnemySecurity& AddGuard(Object& parent, Vec3 at, game::Cow& captive, const Toughness& toughness) {
  static const Breed breed(models::Guard, 1.2F, Stomp(0.7F), moves::Strike(1.2F));
  Object& object = parent.AddChild("Guard", at);
  auto& guard = object.Add<game::EnemySecurity>();
  Embody(guard, breed, Enemies().guard, toughness);
  guard.securityTarget = captive;
  guard.agroDistance = kGuardLeash;
  SignalStillness(*guard.Agent, *guard.Animator);
  game::HpBar& bar = AddHealthBar(object, 6, kRed);
  bar.Hide();
  guard.Fill = bar.fill;
  guard.HpPanel = bar.Owner();
  return guard;
}

// Takes no numbers, so the enemy table is not read for an icon.
Model WaveEnemyModel(WaveEnemy kind) { return BreedOf(kind).model().Standing(); }

}  // namespace content
