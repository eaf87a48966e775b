#pragma once

#include <cstddef>
#include <vector>

#include "core/save/records.h"
#include "engine/scene/template.h"
#include "player/player_base.h"

namespace engine {
class Body;
class Joystick;
}  // namespace engine

namespace game {

class EnemyCheck;
class PlayerBody;
class Weapon;

enum class PlayerStateAction { Idle, Run };
enum class FriendsType { Melee, Shooter };

/// The hero's controller: a rigid body that the joystick drives over the ground. It leads the squad and owns the
/// weapons; its `Model` does the fighting, mining, paying and dying.
class Player : public PlayerBase {
 public:
  /// Values of the animator's "state".
  enum Motion { kStanding, kRunning, kBacking, kFallen = 4, kLying };

  /// How far above the ground the controller hovers.
  static constexpr float kHoverHeight = 0.5F;

  /// His "aspd" never goes above this, whatever his weapon and bonus would give.
  static constexpr float kMaxAttackSpeed = 4;

  engine::Ref<PlayerBody> Model;
  engine::Ref<engine::Object> GroundPoint;
  float rotateSpeed = 0;  // Degrees a second.
  float speed = 0;

  /// The squad: one entry for each of `GuysPlaces`, empty where the place is free, and then the dog.
  std::vector<engine::Ref<PlayerBase>> Pocs;
  std::vector<engine::Template<PlayerBase>> PocTypes;  // By `FriendsType`.
  std::vector<engine::Ref<engine::Object>> GuysPlaces;
  engine::Ref<engine::Object> DogPos;
  engine::Ref<engine::Object> GuySpawn;
  engine::Ref<game::EnemyCheck> EnemyCheck;
  std::vector<engine::Ref<Weapon>> weapons;  // By the saved weapon number.
  int LongStage = 0;
  PlayerBonus BonusStates;
  engine::Vec3 Direction = engine::kZero;  // The joystick, in world axes.
  engine::Ref<engine::Object> LookCam;
  bool Winer = false;  // Holds the hero still.
  engine::Ref<engine::Body> Rb;
  engine::Ref<engine::Object> arrow;  // Points at `boss`.
  engine::Ref<engine::Object> boss;
  PlayerStateAction CurState = PlayerStateAction::Idle;
  bool Stop = false;  // Set during a camera tour.

  void SetDamag(int damag) override;
  void Heal(int /*hp*/) override {}
  void WariorHp() override;
  void FiendUpdute() override;
  void WariorAspd() override;
  void Respawn() override;
  virtual void Win();

  /// Saves the choice and sizes the sensor to the weapon's range.
  virtual void SetWeapon(int type);

  /// Where the tutorial's guide leads. Use the body's. Setting none hides the guide.
  engine::Ref<engine::Object> TutorTarget() const { return tutorTarget; }
  void SetTutorTarget(engine::Ref<engine::Object> target);

  /// Applies the saved bonuses to speed and weapon.
  void UpduteStates();

  /// Puts a recruit in the first free place, if there is one. The saved counts are the caller's to raise.
  void SpawnFriend(FriendsType type, bool newFriend);

  /// Snaps to the ground. Without any below, the hero hangs where he is and the result is false.
  bool GroundDetector();

  void Lose();

  /// Both take the body and the squad along.
  void Hide() { SetPartyShown(false); }
  void Show() { SetPartyShown(true); }

  void KillMobsProgress(int /*cost*/) {}

  /// With the stick at rest, or pushed against what holds him fast: a player sees him stand, and he pays.
  bool StandsStill() const;
  float CurrentSpeed() const { return curSpeed; }

  /// Takes the hero and his body off the map for a ride, and puts them back on `place`.
  void Board();
  void Alight(const engine::Object& place);

 protected:
  void WhenEnabled() override { UpduteStates(); }
  void WhenStarted() override;
  void EachPhysicsStep() override;

 private:
  bool MayMove() const;
  void Move();
  engine::Vec3 AroundCorner(engine::Vec3 way, bool held);
  void OutOfCorner(engine::Vec3 ahead);
  bool WasHeld(float share) const;
  void ShowGait();
  void SetPartyShown(bool shown);
  void ForSquad(std::size_t first, void (PlayerBase::*operation)());

  engine::Ref<engine::Joystick> joystick;
  engine::Ref<engine::Object> tutorTarget;
  float curSpeed = 0;
  float distance = 0;  // To the body's target, at the last step.

  // What the last step sent him at, for how long, and from where; and the side that he is going round an edge to.
  engine::Vec3 sent_ = engine::kZero;
  float sent_for_ = 0;
  engine::Vec3 step_start_ = engine::kZero;
  float turn_ = 0;
  engine::Vec3 turned_for_ = engine::kZero;
  // Out of a corner: the way along the face that held him, and where his whole body is clear of the corner.
  engine::Vec3 along_ = engine::kZero;
  engine::Vec3 clear_at_ = engine::kZero;
  engine::Vec3 left_corner_for_ = engine::kZero;  // The push that he last went out of a corner for.
  int held_fast_steps_ = 0;
};

/// The hero of the running level, and his body; empty between two levels.
engine::Ref<Player> Hero();
engine::Ref<PlayerBody> HeroBody();

}  // namespace game
