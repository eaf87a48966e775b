#pragma once

#include <deque>
#include <functional>
#include <vector>
#include "engine/scene/component.h"

namespace engine {
class Camera;
}  // namespace engine

namespace game {

class Player;
class Train;

enum class CameraState { Null, Move, ShowObject, MoveTrain, FollowTheObject };

/// The level's camera. It keeps the offset from the hero that it was placed with, and at its start puts him on the
/// start point of the saved world.
class CameraMover : public engine::Component {
 public:
  engine::Ref<Player> player;
  engine::Ref<game::Train> Train;
  engine::Ref<engine::Camera> camera;
  float speed = 5;
  engine::Ref<engine::Object> FollowObject;

  CameraState CurState() const { return curState; }

  void MovePlayer() { curState = CameraState::Move; }
  void StartFallowObject() { curState = CameraState::FollowTheObject; }

  /// Flies to the train, starts it and follows it.
  void MoveTrain();

  /// Tours the targets, framing each as it frames the hero so that it is seen whole and among what stands around it,
  /// and, with `show`, activates each on arrival. With `stopTime` game time stands meanwhile, and the camera lingers
  /// for `wait` seconds afterwards. A tour begins only once no finger is down, so that the camera never leaves a hero
  /// who is steered, and those asked for meanwhile wait their turn. One whose every target a waiting or running tour
  /// already shows (the same object, or one near it where nothing is to be revealed) is not taken twice; a waiting one
  /// keeps it, to show in place of its own targets if they are gone or hidden by its turn, as they are passed over.
  void ShowObject(std::vector<engine::Ref<engine::Object>> targets, bool show, bool stopTime, float wait);

 private:
  struct Tour {
    std::vector<engine::Ref<engine::Object>> targets;
    /// Asked for while it waited, and near enough to its targets to be seen with them: shown in their place if they
    /// are gone by its turn.
    std::vector<engine::Ref<engine::Object>> stand_ins;
    bool show = false;
    bool stop_time = false;
    float wait = 0;

    bool Covers(const std::vector<engine::Ref<engine::Object>>& others, bool reveals) const;
    bool Stands(const engine::Ref<engine::Object>& target) const;
    /// What it flies to at its turn, each with whether it is to be revealed there.
    std::vector<std::pair<engine::Ref<engine::Object>, bool>> Stops() const;
  };

  engine::HookOrder Order() const override;
  void WhenStarted() override;
  void WhenEnabled() override;
  void EachLateFrame() override;

  void Follow(engine::Vec3 target, engine::Vec3 offset);
  void TurnToward(engine::Quat rotation, float rate);
  void WidenTo(float limit);
  void FollowHero();
  void ResumeTours();
  /// Toward where `place` says, which may move on the way.
  engine::Routine FlyTo(std::function<engine::Vec3()> place, engine::Quat rotation);
  engine::Routine ApproachTrain();
  engine::Routine RunTours();

  CameraState curState = CameraState::Move;
  engine::Vec3 start{};
  engine::Quat startRot = engine::kNoRotation;
  engine::Vec3 startTrainPos{};
  engine::Ref<engine::Object> lookPosTrain;
  engine::RoutineHandle showO;
  std::deque<Tour> tours_;  // The running one first.
};

}  // namespace game
