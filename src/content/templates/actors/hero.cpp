/*
 * Assembles the hero, his camera and the doubles that stand in for him in set scenes. AddHero
 * makes the controller, which moves and collides, then the body beneath it, which carries health,
 * figure, guns and animation, and then the sensor that serves both. Controller and body hold
 * references to the same weapons, animator and sensor, so those are set on the two together. The
 * scene gets the player and the camera before the weapon stand is added.
 */
#include "content/templates/actors/hero.h"

#include "content/art/effects.h"
#include "content/art/items.h"
#include "content/art/theme.h"
#include "content/templates/actors/guns.h"
#include "content/templates/actors/hero_figure.h"
#include "content/templates/actors/overheads.h"
#include "content/templates/actors/rigging.h"
#include "content/templates/actors/squad.h"
#include "content/templates/actors/tokens.h"
#include "content/templates/actors/weapon_stand.h"
#include "core/camera/camera_mover.h"
#include "core/level/game_scene_underground.h"
#include "core/level/layers.h"
#include "engine/animation/animator.h"
#include "engine/graphics/camera.h"
#include "engine/graphics/mesh_view.h"
#include "player/hero/enemy_check.h"
#include "player/hero/footprint.h"
#include "player/hero/health_signs.h"
#include "player/hero/markers.h"
#include "player/hero/player_body.h"
#include "player/hero/stature.h"

namespace content {
namespace {

using game::Player;
using game::PlayerBody;
using game::ResoursesType;
namespace layers = game::layers;
using namespace palette;

// The camera stands towards +x and high up. AddCamera uses the same offset for its place and for
// the direction in which it looks.
constexpr Vec3 kCameraOffset{30, 36, 0};
constexpr float kTurnSpeed = 900;
constexpr float kPickUpReach = 2.6F;
constexpr float kRingRadius = 20;  // At scale 1, as the sensor expects.

/// Keeps the squad's posts from swinging round whenever the hero turns.
class Unturning : public engine::Component {
  void EachFrame() override { Owner().SetRotation(engine::kNoRotation); }
};

/// The camera looks along -x from high up, so whoever stands on his +x side is drawn over his feet and legs. The
/// posts keep to his flanks and his far side, in two rows, none straight behind him, far enough apart for a recruit
/// with his gun; the first two, which the first recruits take, stand beside him where they are best seen. The dog
/// keeps at his heel behind him, within the rows.
void AddPosts(Player& player) {
  // A place on a circle round the hero, turned into an offset in the loop below.
  struct Post {
    float bearing;  // 90 points to +x, towards the camera.
    float radius;
  };
  constexpr float kNear = 5.4F;
  constexpr float kFar = 8.6F;
  // Must have kSquadPlaces entries. With fewer, the rest would be zeros, which puts those posts on
  // the hero himself.
  constexpr std::array<Post, kSquadPlaces> kPosts{{{0, kNear},
                                                   {180, kNear},
                                                   {300, kNear},
                                                   {240, kNear},
                                                   {337.5F, kFar},
                                                   {202.5F, kFar},
                                                   {292.5F, kFar},
                                                   {247.5F, kFar}}};
  Object& posts = player.Owner().AddChild("posts");
  posts.Add<Unturning>();
  // Turns forward by the bearing and stretches it: bearing 0 gives {0, 0, 5.4}, and 300 gives
  // about {-4.7, 0, 2.7}, on the far side from the camera. Recruits take the posts in this order.
  for (const Post& post : kPosts) {
    player.GuysPlaces.emplace_back(
        posts.AddChild("post", engine::Euler(0, post.bearing, 0) * engine::kForward * post.radius));
  }
  // One slot for each post, empty until a recruit fills it.
  player.Pocs.resize(kSquadPlaces);
  player.DogPos = posts.AddChild("DogPos", {-3, 0, 0});
  player.PocTypes = {RecruitTemplate(game::FriendsType::Melee), RecruitTemplate(game::FriendsType::Shooter)};
}

Player& AddController(Object& parent) {
  Object& object = parent.AddChild("Player", engine::kUp * Player::kHoverHeight);
  object.SetLayer(layers::kPlayer);
  object.Add<engine::CapsuleCollider>(game::stature::kHalfWidth, 3.0F, Vec3(0, 1.2F, 0));
  auto& player = object.Add<Player>();
  // Physics may move him along the ground but not up, down or round. With no gravity and height
  // locked he keeps his hover height, and a knock cannot tip him over; turning is left to the
  // code.
  player.Rb = object.Add<engine::Body>(
      engine::BodyTraits{.friction = 0, .gravity = false, .free_movement = {1, 0, 1}, .free_rotation = engine::kZero});
  player.speed = Friends().hero.speed;
  player.rotateSpeed = kTurnSpeed;
  player.GroundPoint = object.AddChild("GroundPoint", engine::kUp * 2.0F);
  player.LookCam = object.AddChild("LookCam");
  // Under `parent` and not under the player, so that recruits are not carried along when he moves
  // or turns.
  player.GuySpawn = parent.AddChild("squad");
  AddPosts(player);

  // A child of its own, because it needs another layer than the player's and a wider shape than
  // his capsule.
  Object& reach = object.AddChild("reach");
  reach.SetLayer(layers::kPickUp);
  engine::AddTrigger<engine::SphereCollider>(reach, kPickUpReach);
  reach.Add<game::PickUpPlayer>();
  return player;
}

/// The ring has no parent in play, so it would stay behind while the hero rides or lies.
class RingKeeper : public engine::Component {
 public:
  explicit RingKeeper(PlayerBody& body) : body_(body) {}

 private:
  // Looks at the body each frame, so nobody has to tell the ring when he dies or is hidden. It
  // switches off the view and not the object, so this component stays in place to show the ring
  // again.
  void EachLateFrame() override { Sibling<engine::MeshView>()->SetEnabled(body_->IsActive() && !body_->IsDead); }

  engine::Ref<PlayerBody> body_;
};

// Draws one dash, 1.6 long and 0.28 deep, and spreads 48 of them round the circle. At radius 20 a
// dash comes about every 2.6 units, which leaves gaps of about 1.
Object& AddRangeRing(PlayerBody& body) {
  static const Mesh mesh = [] {
    constexpr float kInner = kRingRadius - 0.28F;
    Model model;
    model
        .Polygon({{-0.8F, 0, kInner}, {-0.8F, 0, kRingRadius}, {0.8F, 0, kRingRadius}, {0.8F, 0, kInner}},
                 engine::kWhite)
        .Glow()
        .Around(48);
    return model.Build();
  }();
  // The rules keep its parent one unit above the ground.
  Object& ring = Show(*body.radius, "ring", mesh, {0, -0.85F, 0});
  ring.Require<engine::MeshView>().tint = engine::kWhite.WithAlpha(0.3F);
  ring.Add<RingKeeper>(body);
  return ring;
}

void AddSensor(Player& player, PlayerBody& body) {
  Object& object = player.Owner().AddChild("sensor");
  object.SetLayer(layers::kSensor);
  auto& sensor = object.Add<game::EnemyCheck>();
  sensor.SphereCollider = engine::AddTrigger<engine::CapsuleCollider>(object);
  sensor.body = body;
  // Made before AddRangeRing, which hangs the ring on it. It is one unit up and the ring 0.85 down
  // from there, so the ring lies 0.15 above the feet and does not sink into the ground.
  body.radius = body.Owner().AddChild("radius", engine::kUp);
  sensor.DistanceShoot = AddRangeRing(body);
  player.EnemyCheck = body.EnemyCheck = sensor;
}

// Starts hidden: the tools share the hand with all the guns.
Object& AddTool(Object& hand, const Mesh& mesh) {
  Object& tool = Show(hand, "tool", mesh, {}, {20, 0, 0});
  tool.SetLocalScale(1.25F);
  tool.SetActive(false);
  return tool;
}

void Arm(Player& player, PlayerBody& body, Object& hand) {
  static const Mesh axe = items::Axe().Build();
  static const Mesh pickaxe = items::Pickaxe().Build();
  body.axe = AddTool(hand, axe);
  body.pickAxe = AddTool(hand, pickaxe);
  // Goes through the guns in the order of the enum Gun, so a place in `weapons` is also the gun's
  // number. All start hidden, and the first, the pistol, is the current one.
  for (int gun = 0; gun < kGunCount; ++gun) {
    player.weapons.emplace_back(AddGun(hand, gun, body));
    player.weapons.back()->SetActive(false);
  }
  player.CurWeapon = body.CurWeapon = player.weapons.front();
  body.mask = layers::kEnemy;
  body.aim = body.Owner().AddChild("aim", {0, 2, 6});
  body.aimMover = body.Owner().AddChild("aimMover");
}

// Ties the events marked in the clips to the body's methods. The names are matched as text, so a
// mark renamed in a clip must be renamed here as well.
engine::Animator& Animate(PlayerBody& body) {
  auto& animator = body.Owner().Add<engine::Animator>(HeroMoves());
  animator.On("FinishHit", body, &PlayerBody::FinishHit);
  animator.On("FinishHitAxe", body, &PlayerBody::FinishHitAxe);
  animator.On("Mining", body, &PlayerBody::Mining);
  animator.On("GroundStepLeft", body, &PlayerBody::GroundStepLeft);
  animator.On("GroundStepRight", body, &PlayerBody::GroundStepRight);

  // One puff for both feet. It waits until a step event plays it, so dust comes with the footfall
  // and not all the time. The step events thus have two listeners, the body and the dust.
  engine::Particles& dust = effects::Add(body.Owner(), effects::Waiting(effects::Dust(0.3F, 2)), {0, 0.2F, -0.3F});
  for (const char* step : {"GroundStepLeft", "GroundStepRight"}) animator.On(step, dust, &engine::Particles::Play);
  return animator;
}

/// From his feet along -x as far as he covers the ground as drawn, and as wide as his presence.
void AddFootprint(PlayerBody& body) {
  constexpr float kReach = game::stature::kHalfWidth;
  constexpr float kHeight = 3;
  constexpr float kDepth = game::stature::kDrawnDepth;
  Object& object = body.Owner().AddChild("footprint");
  object.SetLayer(layers::kFootprint);
  // The box runs from -kDepth to +kReach along x. With a depth of 3 and a reach of 1, say, it is 4
  // long with its middle at -1. Half the height as centre puts its underside on the ground.
  engine::AddTrigger<engine::BoxCollider>(object, Vec3(kDepth + kReach, kHeight, 2 * kReach),
                                          Vec3((kReach - kDepth) / 2, kHeight / 2, 0));
  object.Add<game::Footprint>().body = body;
  body.footprint = object;
}

PlayerBody& AddBody(Player& player) {
  // Goes down by the height at which the controller hovers, so that his feet are on the ground.
  Object& object = player.Owner().AddChild("PlayerBody", -engine::kUp * Player::kHoverHeight);
  AddPresence(object, layers::kPlayerBody);
  auto& body = object.Add<PlayerBody>();
  body.player = player;
  AddFootprint(body);
  body.Hp = body.CurHp = Friends().hero.health;
  body.HpPanel = AddHealthBar(object, 5.2F, ui::kGreen, 104);
  // Takes the first child of the bar to be its shape, so that child must have a UiRect. The shape
  // starts invisible and is handed to HealthSigns together with its three colours.
  auto& bar_shape = body.HpPanel->Owner().Children().front()->Require<engine::UiRect>();
  bar_shape.opacity = 0;
  body.HpPanel->Owner().Add<game::HealthSigns>(bar_shape,
                                               game::HealthSigns::Colors{ui::kGreen, ui::kYellow, ui::kScarlet});
  // The object is kept, not the particles, because it is switched on and off as a whole.
  body.HealParticle = effects::Add(object, effects::Glitter(kLeaf, 1.6F), engine::kUp).Owner();
  body.HealParticle->SetActive(false);
  body.money = tokens::Payment(ResoursesType::Money);
  body.wood = tokens::Payment(ResoursesType::Log);
  body.board = tokens::Payment(ResoursesType::Board);
  body.lighter = tokens::Payment(ResoursesType::Lighter);
  body.gear = tokens::Payment(ResoursesType::Gear);

  const Figure figure = AddFigure(object, HeroLook());
  // Each limb has a mesh view of its own, so the silhouette is set limb by limb.
  for (Object* limb : figure.Limbs()) limb->Require<engine::MeshView>().silhouette = true;
  // The lambda reads the current health whenever it is called, and not a copy from now. Its
  // reference holds because Flinch and the body sit on the same object.
  auto& flinch = object.Add<Flinch>(figure.root, [&body] { return body.CurHp; });
  flinch.flash_strength = 0.1F;
  flinch.flash_tint = {1.5F, 0.3F, 0.3F};
  flinch.chips = effects::Add(object, effects::Waiting(effects::Sparks(kRed, 6)), {0, 2.4F, 0});
  // The hand is added to the finished figure, and tools and guns hang on it, so they follow the
  // arm.
  Arm(player, body, figure.AddHand());
  player.Animator = body.Animator = Animate(body);
  return body;
}

game::CameraMover& AddCamera(Object& parent, Player& player) {
  Object& object = parent.AddChild("Camera", kCameraOffset);
  // Looks from the offset to a point one unit above the origin, so along {-30, -35, 0}. The camera
  // is no child of the player: the mover brings it after him, and his turning does not swing the
  // view.
  object.SetLocalRotation(engine::LookRotation(engine::kUp - kCameraOffset));
  auto& mover = object.Add<game::CameraMover>();
  mover.player = player;
  mover.camera = object.Add<engine::Camera>();
  mover.speed = 20;  // Close behind him, so that the view stops soon after he does.
  mover.camera->field_of_view = 50;
  // Draws all layers but kViewer.
  mover.camera->layers = ~engine::LayerMask(layers::kViewer);
  return mover;
}

// The hero's look and moves with no body, health or guns. No events are tied here, so its clips do
// nothing but show.
engine::Animator& AddDouble(Object& parent, std::string name) {
  Object& object = parent.AddChild(std::move(name));
  AddFigure(object, HeroLook());
  return object.Add<engine::Animator>(HeroMoves());
}

}  // namespace

// The sensor needs `player.Model`, so the body must be added before it.
Player& AddHero(Object& parent, game::GameScene& scene) {
  Player& player = AddController(parent);
  player.Model = AddBody(player);
  AddSensor(player, *player.Model);
  scene.Player = player;
  scene.Camera = AddCamera(parent, player);
  AddWeaponStand(parent, scene);

  // In other scenes the cast gives null and the falling figure is left out. Underground it starts
  // hidden, at foot height like the body, and its repertoire holds just the fall.
  if (auto* mine = dynamic_cast<game::GameSceneUnderground*>(&scene)) {
    Object& fall = player.Owner().AddChild("PlayerAnim", -engine::kUp * Player::kHoverHeight);
    AddFigure(fall, HeroLook());
    fall.Add<engine::Animator>(engine::Repertoire().Otherwise(moves::Fall()));
    fall.SetActive(false);
    mine->PlayerAnim = fall;
  }
  return player;
}

game::PlayerPreRol& AddOpeningWalk(Object& parent, Vec3 finish) {
  engine::Animator& animator = AddDouble(parent, "PlayerPreRol");
  auto& walk = animator.Owner().Add<game::PlayerPreRol>();
  walk.animator = animator;
  // A child of `parent` and not of the walker, so the goal stays put while he walks to it.
  walk.finishPos = parent.AddChild("finishPos", finish);
  return walk;
}

}  // namespace content
