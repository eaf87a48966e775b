#include "player/hero/player.h"

#include <algorithm>
#include <cstddef>
#include <iterator>

#include "core/game/game_c.h"
#include "core/helpers/showing.h"
#include "core/level/game_scene.h"
#include "core/level/layers.h"
#include "core/save/game_data.h"
#include "core/save/sls.h"
#include "enemies/kinds/farm_monster.h"
#include "engine/animation/animator.h"
#include "engine/physics/body.h"
#include "engine/physics/collider.h"
#include "engine/physics/physics.h"
#include "engine/physics/shape.h"
#include "engine/scene/clock.h"
#include "engine/ui/joystick.h"
#include "engine/ui/text.h"
#include "player/hero/enemy_check.h"
#include "player/hero/player_body.h"
#include "player/hero/stature.h"
#include "player/player_base.h"
#include "player/upgrade_math.h"
#include "player/weapons/weapon.h"
#include "screens/tutorial/tutor.h"

namespace game {
namespace {

using engine::Clock;
using engine::Object;
using engine::Ref;

constexpr float kGroundRayLength = 10;
constexpr float kRestingStickSquared = 1e-10F;
constexpr float kMaxFireSpeed = 2;

/// He backs away unless he has come this much nearer to his target since the last step.
constexpr float kApproachStep = 0.1F;

/// How near an obstacle must be ahead to hold him, and how far a way past it must be open.
constexpr float kHeldWithin = stature::kHalfWidth + 0.3F;
constexpr float kOpenWay = 3;

/// Sent on, he is held when he gets less than this share of the way: a push within some 15 degrees of head-on.
constexpr float kHeldShare = 0.25F;

/// Held fast, as still as with the stick at rest: less than this share of the way, for so many steps in a row.
constexpr float kHeldFastShare = 0.05F;
constexpr int kHeldFastSteps = 3;

/// How far, in cosine, the stick may swing while he keeps going round the edge that he was turned round.
constexpr float kSameDrag = 0.985F;

bool IsSolidAhead(engine::Vec3 from, engine::Vec3 ahead, float length) {
  const auto hits = engine::Physics::CastRayThrough({from, ahead}, length, layers::kDefault);
  return std::ranges::any_of(hits, [](const engine::RayHit& hit) { return !hit.collider->IsTrigger(); });
}

/// How far along a face, out of a corner, he looks for its end; and how far aslant of head-on a push must be for the
/// corner that it holds him in to show which way along the face leads out.
constexpr float kOutOfCorner = 6;
constexpr float kCornerStride = 0.25F;
constexpr float kAslant = 0.2F;      // The sine, some 12 degrees.
constexpr float kBodyMiddle = 1.2F;  // Of his body, above where he is moved from.

/// A solid that holds him, and the way out of it on the ground from where he stands.
struct Face {
  const engine::Collider* solid;
  engine::Vec3 out;
};

std::optional<Face> FaceOf(const engine::Collider& solid, engine::Vec3 from) {
  const engine::Shape shape = solid.WorldShape();
  const engine::Vec3 at{from.x, shape.center.y, from.z};
  const auto slope = [&](engine::Vec3 nudge) { return shape.DistanceTo(at + nudge) - shape.DistanceTo(at - nudge); };
  constexpr float kNudge = 0.05F;
  const engine::Vec3 out{slope(kNudge * engine::kRight), 0, slope(kNudge * engine::kForward)};
  if (engine::Length(out) == 0) return std::nullopt;
  return Face{&solid, engine::Normalized(out)};
}

/// The faces that his body touches and that the push leads into.
std::vector<Face> FacesHolding(engine::Vec3 from, engine::Vec3 ahead) {
  std::vector<Face> faces;
  for (const engine::Collider* solid : engine::Physics::OverlapSphere(
           from + kBodyMiddle * engine::kUp, stature::kHalfWidth + kCornerStride, layers::kDefault)) {
    if (solid->IsTrigger()) continue;
    if (const auto face = FaceOf(*solid, from); face && glm::dot(ahead, face->out) < 0) faces.push_back(*face);
  }
  return faces;
}

}  // namespace

void Player::WhenStarted() {
  const GameData& saved = SLS::Data().Game;
  joystick = GameC::Instance->MoveJoystick;
  if (const auto level = RunningLevel()) level->Player = this;
  GroundDetector();

  for (int i = 0; i < saved.ShooterCount.Value() && i < std::ssize(Pocs); ++i) SpawnFriend(FriendsType::Shooter, false);
  for (int i = 0; i < saved.MeleeCount.Value() && i < std::ssize(Pocs); ++i) SpawnFriend(FriendsType::Melee, false);

  UpduteStates();
  Model->Init();
  SetWeapon(saved.CurWeapon.Value());
  FiendUpdute();
}

void Player::SetDamag(int damag) { Model->SetDamag(damag); }

void Player::WariorHp() { ForSquad(1, &PlayerBase::WariorHp); }

void Player::FiendUpdute() { ForSquad(0, &PlayerBase::FiendUpdute); }

void Player::WariorAspd() { ForSquad(1, &PlayerBase::WariorAspd); }

void Player::Respawn() {
  for (const auto& member : Pocs) {
    if (member && member->IsDead) member->Respawn();
  }
}

void Player::ForSquad(std::size_t first, void (PlayerBase::*operation)()) {
  for (std::size_t i = first; i < Pocs.size(); ++i) {
    if (PlayerBase* member = Pocs[i].Get()) (member->*operation)();
  }
}

void Player::SpawnFriend(FriendsType type, bool /*newFriend*/) {
  for (std::size_t i = 0; i < std::min(Pocs.size(), GuysPlaces.size()); ++i) {
    if (Pocs[i]) continue;
    Object& post = *GuysPlaces[i];
    PlayerBase& recruit =
        PocTypes.at(static_cast<std::size_t>(type)).SpawnUnder(*GuySpawn, post.Position(), post.Rotation());
    recruit.BasePos = post;
    Pocs[i] = recruit;
    return;
  }
}

void Player::Win() {
  Rb->SetKinematic(true);
  ShowState(Animator, kStanding);
  Model->Win();
}

void Player::Lose() { ShowState(Animator, kFallen); }

void Player::SetWeapon(int type) {
  CurWeapon = weapons.at(type);
  Model->CurWeapon = CurWeapon;
  SLS::Data().Game.CurWeapon.Set(type);
  SetShown(weapons, false);
  UpduteStates();
  EnemyCheck->SetRange(CurWeapon->AttakeDistance);
}

void Player::UpduteStates() {
  BonusStates = SLS::Data().Game.PlayerBonus;
  curSpeed = WithBonus(speed, BonusStates.MoveSpeed);
  if (!CurWeapon) return;

  CurWeapon->UpduteWeapon(BonusStates);
  const float haste = BonusStates.ShootSpeed / 100;
  Aspd = std::clamp(CurWeapon->Aspd + haste, 0.0F, kMaxAttackSpeed);
  if (!Animator) return;
  Animator->SetFloat("aspd", Aspd);
  Animator->SetFloat("fspd", std::clamp(1 + haste, 0.0F, kMaxFireSpeed));
}

void Player::SetTutorTarget(Ref<Object> target) {
  tutorTarget = target;
  if (!target) Tutor::ShowGuide(false);
}

void Player::SetPartyShown(bool shown) {
  Model->SetActive(shown);
  SetShown(Pocs, shown);
  SetActive(shown);
}

void Player::Board() {
  Model->Target = nullptr;
  SetActive(false);
  Model->SetActive(false);
}

void Player::Alight(const Object& place) {
  Owner().SetPose(place.Position(), place.Rotation());
  Model->FollowController();
  SetActive(true);
  Model->SetActive(true);
}

void Player::EachPhysicsStep() {
  if (MayMove()) Move();
  if (boss && arrow) arrow->LookAt(boss->Position());
}

bool Player::MayMove() const {
  const auto level = RunningLevel();
  return !IsDead && (!level || (!GameC::Instance->EndGame && level->StartGame));
}

void Player::Move() {
  const bool held = WasHeld(kHeldShare);
  held_fast_steps_ = WasHeld(kHeldFastShare) ? held_fast_steps_ + 1 : 0;
  step_start_ = Position();
  sent_ = engine::kZero;
  if (joystick) Direction = {-joystick->Vertical(), 0, joystick->Horizontal()};
  if (glm::dot(Direction, Direction) < kRestingStickSquared || Winer) {
    // He stops where the player last saw him when the finger lifted, not a step further on.
    if (CurState == PlayerStateAction::Run) {
      Rb->StopWhereShown();
    } else {
      Rb->SetVelocity(engine::kZero);
    }
    ShowState(Animator, kStanding);
    CurState = PlayerStateAction::Idle;
    turn_ = 0;
    left_corner_for_ = engine::kZero;
    held_fast_steps_ = 0;
    return;
  }

  CurState = PlayerStateAction::Run;
  Owner().SetRotation(engine::RotateTowards(Rotation(), engine::LookRotation(Direction), rotateSpeed * Clock::Delta()));
  if (!GroundDetector()) return;
  ShowGait();
  sent_ = curSpeed * AroundCorner(Direction, held);
  sent_for_ = Clock::Delta();
  Rb->SetVelocity(sent_);
}

bool Player::WasHeld(float share) const {
  const float meant = engine::Length(engine::Flat(sent_)) * sent_for_;
  return meant > 0 && engine::Length(engine::Flat(Position() - step_start_)) < share * meant;
}

bool Player::StandsStill() const { return CurState == PlayerStateAction::Idle || held_fast_steps_ >= kHeldFastSteps; }

// At an angle he slides along whatever he meets with the part of the push that runs along it. Pushed so nearly
// head-on that this holds him, he goes on round an edge that part of him clears, as a thumb expects, and keeps on
// round it while the push stays the same. Against a flat face the way beside him is never open far enough for this.
engine::Vec3 Player::AroundCorner(engine::Vec3 way, bool held) {
  const engine::Vec3 ahead = engine::Normalized(engine::Flat(way));
  const engine::Vec3 side = glm::cross(engine::kUp, ahead);
  // Going round, he goes on until the side of him that the edge held is clear of it, not only his middle.
  // Out of a corner, he goes on as far as the place where his whole body was found clear of it.
  const bool rounding =
      turn_ != 0 &&
      (along_ != engine::kZero ? glm::dot(clear_at_ - Position(), along_) > 0
                               : IsSolidAhead(Position() - turn_ * stature::kHalfWidth * side, ahead, kHeldWithin));
  // In a gap narrower than he is, nothing may lie straight ahead of his middle.
  const bool squeezed = held && FacesHolding(Position(), ahead).size() >= 2;
  if (!rounding && !squeezed && !IsSolidAhead(Position(), ahead, kHeldWithin)) {
    turn_ = 0;
    return way;
  }
  if (turn_ != 0 && (held || glm::dot(ahead, turned_for_) < kSameDrag)) turn_ = 0;
  if (turn_ == 0 && held) {
    along_ = engine::kZero;
    for (const float turn : {1.0F, -1.0F}) {
      if (!IsSolidAhead(Position() + turn * stature::kHalfWidth * side, ahead, kOpenWay)) {
        turn_ = turn;
        turned_for_ = ahead;
        break;
      }
    }
    // Once for each push: one that leads him back into the same corner finds it shut.
    if (turn_ == 0 && glm::dot(ahead, left_corner_for_) < kSameDrag) OutOfCorner(ahead);
  }
  if (turn_ == 0) return way;
  return (along_ != engine::kZero ? along_ : engine::Normalized(ahead + turn_ * side)) * engine::Length(way);
}

// Pushed aslant into a face, he slides along it; where that slide runs into a corner and holds him, he goes back
// along one of the two faces that make the corner, the one whose end is nearer, and on round that end. So too in a
// gap narrower than he is. A corner that is shut both ways holds him.
void Player::OutOfCorner(engine::Vec3 ahead) {
  const std::vector<Face> faces = FacesHolding(Position(), ahead);
  if (faces.size() < 2) return;
  std::optional<float> nearest;
  for (const Face& face : faces) {
    const engine::Vec3 back = glm::dot(ahead, face.out) * face.out - ahead;
    if (engine::Length(back) < kAslant) continue;
    const engine::Vec3 out = engine::Normalized(back);
    for (float reach = stature::kHalfWidth; reach <= kOutOfCorner && (!nearest || reach < *nearest);
         reach += kCornerStride) {
      if (IsSolidAhead(Position(), out, reach + stature::kHalfWidth)) break;
      const engine::Vec3 there = Position() + reach * out;
      const engine::Vec3 beside = stature::kHalfWidth * glm::cross(engine::kUp, ahead);
      if (!IsSolidAhead(there, ahead, kOpenWay) && !IsSolidAhead(there + beside, ahead, kOpenWay) &&
          !IsSolidAhead(there - beside, ahead, kOpenWay)) {
        nearest = reach;
        turn_ = glm::dot(out, glm::cross(engine::kUp, ahead)) > 0 ? 1.0F : -1.0F;
        turned_for_ = ahead;
        along_ = out;
        clear_at_ = there;
        left_corner_for_ = ahead;
        break;
      }
    }
  }
}

void Player::ShowGait() {
  const FarmMonster* target = Model->farmMonster.Get();
  if (!target) return ShowState(Animator, kRunning);

  const float now = engine::Distance(Position(), target->Position());
  ShowState(Animator, now > distance - kApproachStep ? kBacking : kRunning);
  distance = now;
}

bool Player::GroundDetector() {
  const auto hit =
      engine::Physics::CastRay({GroundPoint->Position(), -Owner().Up()}, kGroundRayLength, layers::kGround);
  Rb->SetKinematic(!hit);
  if (!hit) return false;
  Owner().SetPosition({Position().x, hit->point.y + kHoverHeight, Position().z});
  return true;
}

engine::Ref<Player> Hero() {
  const engine::Ref<GameScene> level = RunningLevel();
  return level ? level->Player : nullptr;
}

engine::Ref<PlayerBody> HeroBody() {
  const engine::Ref<Player> hero = Hero();
  return hero ? hero->Model : nullptr;
}

}  // namespace game
