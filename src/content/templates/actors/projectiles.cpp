/*
 * Makes the templates for the shots of friends and enemies and for what they leave behind: sparks,
 * casings, sounds and burning puddles. `MakeShot` gives a shot its layer, trigger, lifetime and
 * body, and each template then adds its own look. The templates run later, at each spawn, so they
 * hold their settings by value. Meshes are built once in white and coloured by a tint, which lets
 * shots of all colours share them.
 */
#include "content/templates/actors/projectiles.h"

#include "content/art/effects.h"
#include "content/art/palette.h"
#include "content/sounds/voice.h"
#include "content/templates/actors/reactions.h"
#include "core/helpers/auto_destroy.h"
#include "core/level/layers.h"
#include "engine/graphics/mesh_view.h"
#include "engine/physics/body.h"
#include "engine/physics/collider.h"

namespace content::projectiles {
namespace {

using engine::ParticleShape;
using engine::ParticleStyle;
using engine::Template;
using game::SpecialType;
using namespace palette;

// Lifetimes also limit the range, since a shot that meets nothing is removed when its time is up.
constexpr float kShotSeconds = 0.7F;
constexpr float kEnemyShotSeconds = 1.5F;
constexpr float kPuddleRadius = 2.1F;

/// Some three seconds in the air and five of burning.
constexpr float kFireBallSeconds = 8;

template <class T>
T& MakeShot(Object& object, engine::Layer layer, float radius, float seconds) {
  // The body starts out kinematic, so forces and gravity leave it alone and the shot's own code
  // has to move it. `FireBall` switches this off again afterwards.
  object.SetLayer(layer);
  engine::AddTrigger<engine::SphereCollider>(object, radius);
  object.Add<game::AutoDestroy>(seconds);
  T& shot = object.Add<T>();
  shot.rb = object.Add<engine::Body>();
  shot.rb->SetKinematic(true);
  return shot;
}

void ShowGlowing(Object& object, const Mesh& mesh, Color color, float size) {
  Object& model = Show(object, "model", mesh);
  model.SetLocalScale(size);
  auto& view = model.Require<engine::MeshView>();
  view.tint = color;
  view.casts_shadow = false;
}

// The profile is drawn upward and then turned by 90 degrees to point along z, the way a shot
// flies. Its widest ring is at 1.8 of 2.3, which puts the thick end in front.
const Mesh& StreakMesh() {
  static const Mesh mesh = [] {
    Model model;
    model.Lathe({0, 0, -0.6F}, {{0, 0}, {0.28F, 1.8F}, {0, 2.3F}}, engine::kWhite, 4).Turn({90, 0, 0}).Glow();
    return model.Build();
  }();
  return mesh;
}

// One unit across, so the scale given to it is its diameter.
const Mesh& BallMesh() {
  static const Mesh mesh = [] {
    Model model;
    model.Ball({}, 0.5F, engine::kWhite).Mottle(0.12F).Glow();
    return model.Build();
  }();
  return mesh;
}

// At 40 motes a second that live 0.3 s, about 12 are in the air at once.
ParticleStyle Wake(Color from, Color to, float size) {
  return {.rate = 40,
          .loop = true,
          .life = 0.3F,
          .speed = 1,
          .radius = 0.3F * size,
          .size = 0.7F * size,
          .color = from,
          .end_color = to,
          .shape = ParticleShape::kBall,
          .glows = true};
}

ParticleStyle Casing() {
  return {.burst = 1,
          .life = 0.6F,
          .speed = 6,
          .direction = {1, 1.2F, -0.7F},
          .spread = 15,
          .gravity = 26,
          .size = 0.24F,
          .end_size = 0.2F,
          .color = kGold,
          .spin = 900};
}

/// The sparks of a hit fly on the way that the bullet went; a heavier one throws more.
Template<> Impact(Color color, float size) {
  return {"Impact", [=](Object& object) {
            // The count goes with the square of the size and is cut to a whole number: size 1
            // throws 5 sparks, 1.5 throws 11, and 0.4 none.
            ParticleStyle sparks = effects::Sparks(color, static_cast<int>(5 * size * size));
            sparks.direction = engine::kForward;
            sparks.spread = 75;
            sparks.speed *= size;
            sparks.size *= 1.5F * size;
            object.Add<game::AutoDestroy>(2 * sparks.life);
            object.Add<engine::Particles>(sparks);
          }};
}

// The discs are 0.03, 0.06 and 0.09 high, so each smaller one shows above the larger. The puddle
// starts switched off, and the ball that receives it decides when it burns.
Object& AddPuddle(Object& parent) {
  static const Mesh mesh = [] {
    Model model;
    model.Cylinder({}, kPuddleRadius, 0.03F, kRed, 9).Glow();
    model.Cylinder({}, kPuddleRadius * 0.72F, 0.06F, kEmber, 7).Glow();
    model.Cylinder({}, kPuddleRadius * 0.36F, 0.09F, kGold, 5).Glow();
    return model.Build();
  }();
  Object& puddle = Show(parent, "puddle", mesh);
  puddle.SetActive(false);
  effects::Add(puddle, effects::Flames()).style.radius = kPuddleRadius * 0.7F;
  return puddle;
}

}  // namespace

Template<game::Bullet> Tracer(Color color, float size) {
  return {"Bullet", [=](Object& object) {
            // Watching for the object's doom shows the sparks however the bullet ends, by a hit or
            // by its time running out. `object` may be captured by reference because the cue lives
            // on it.
            object.Add<Cue>([&object] { return object.IsDoomed(); },
                            [=, &object] { Impact(color, size).Spawn(object.Position(), object.Rotation()); });
            MakeShot<game::Bullet>(object, game::layers::kBullet, 0.6F, kShotSeconds);
            ShowGlowing(object, StreakMesh(), color, size);
          }};
}

Template<game::Bullet> Splash(SpecialType type) {
  return {"Splash", [type](Object& object) {
            // The trigger of 1.6 is far wider than a tracer's 0.6, so a jet catches what it merely
            // brushes.
            MakeShot<game::BulletSplash>(object, game::layers::kBullet, 1.6F, kShotSeconds).SpecialType = type;
            effects::Add(object, Wake(engine::kWhite, type == SpecialType::fire ? kEmber : kIce, 1));
          }};
}

// Fire has negative gravity and rises, while the other kind sinks. About 120 * 0.45 = 54 particles
// are alive at a time.
ParticleStyle Jet(SpecialType type) {
  const bool fire = type == SpecialType::fire;
  return {.rate = 120,
          .loop = true,
          .life = 0.45F,
          .speed = 32,
          .direction = engine::kForward,
          .spread = 8,
          .gravity = fire ? -8.0F : 3.0F,
          .drag = 1.6F,
          .size = 0.7F,
          .end_size = 1.7F,
          .color = fire ? kLamplight : engine::kWhite,
          .end_color = fire ? Color::Hex(0xff4a1c) : kWater,
          .spin = 400,
          .shape = fire ? ParticleShape::kBall : ParticleShape::kShard,
          .glows = true};
}

Template<> Puff(SpecialType type) {
  return {"Puff", [type](Object& object) {
            const Noise noise = type == SpecialType::fire ? Noise::kFlame : Noise::kFrost;
            // Lives as long as its sound, which would otherwise be cut off or leave an idle object
            // behind.
            object.Add<game::AutoDestroy>(NoiseClip(noise).Length());
            object.Add<Voice>(noise, Voice::kAtStart);
          }};
}

Template<> Discharge(float size) {
  return {"Discharge", [=](Object& object) {
            // Stays for the casing's flight of 0.6 s; a shorter life would make the casing vanish
            // in the air.
            object.Add<game::AutoDestroy>(Casing().life);
            effects::Add(object, effects::MuzzleFlash()).Owner().SetLocalScale(size);
            effects::Add(object, Casing(), {0, 0, -1});
          }};
}

Template<game::EnemyBullet> Glob(Color color, float size) {
  return {"EnemyBullet", [=](Object& object) {
            // The trigger is slightly smaller than the ball that is seen: at size 0.9 its radius
            // is 0.405 against 0.45.
            MakeShot<game::EnemyBullet>(object, game::layers::kEnemyBullet, 0.45F * size, kEnemyShotSeconds);
            ShowGlowing(object, BallMesh(), color, size);
            effects::Add(object, Wake(engine::Lerp(color, engine::kWhite, 0.5F), color, size));
          }};
}

Template<game::EnemyBulletFireUp> FireBall(int damage) {
  return {"FireBall", [damage](Object& object) {
            auto& ball = MakeShot<game::EnemyBulletFireUp>(object, game::layers::kEnemyBullet, kPuddleRadius - 0.6F,
                                                           kFireBallSeconds);
            // Raised by one unit, the trigger of radius 1.5 spans heights from -0.5 to 2.5 around
            // the ball, so it reaches up to a body standing in the puddle.
            object.Require<engine::Collider>().SetCenter(engine::kUp);
            // Unlike the other shots, this one is thrown by physics, so it needs a body that
            // answers to force, gravity and drag. `MakeShot` must come first, as it provides both
            // body and collider.
            ball.rb->SetKinematic(false);
            ball.rb->SetDrag(0.25F);
            ball.power = 520;
            ball.BulletDamage = damage;
            ball.puddle = AddPuddle(object);
            ball.ball = Show(object, "ball", BallMesh());
            ball.ball->SetLocalScale(1.5F);
            ball.ball->Require<engine::MeshView>().tint = kEmber;
            effects::Add(*ball.ball, Wake(kGold, kRed, 1));
          }};
}

}  // namespace content::projectiles
