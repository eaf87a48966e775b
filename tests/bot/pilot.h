#pragma once

#include <functional>

#include "bot/session.h"

namespace bot {

/// Gets the hero about, and deals with whatever pops up on the way.
class Pilot {
 public:
  using Condition = std::function<bool()>;

  explicit Pilot(Session& session) : session_(session) {}

  /// False when he cannot get there.
  bool WalkTo(engine::Vec3 point, float within = 0.8F);

  /// One frame of walking there.
  void StepToward(engine::Vec3 point);

  /// Stands still. False when that much game time passes first.
  bool WaitFor(const Condition& condition, float seconds);
  void Wait(float seconds);

  /// Leaves a pad, so that he can enter it anew: so far aside that the ground he covers as drawn is off it too.
  void StepOff(float distance = 5);

  /// Sees adverts, defeats and chests through, and closes screens that stop time, except `keep_open`.
  void ClearTheScreen();
  engine::Ref<engine::Component> keep_open;

  /// Fights until `over`, or until he falls. `post` is where he waits for the enemy to come.
  void Fight(const Condition& over, const std::optional<engine::Vec3>& post = std::nullopt);

 private:
  bool HandlePopUp();
  void WatchAdvert();
  void AnswerDefeat();
  void Idle(float real_seconds);

  Session& session_;
  std::vector<engine::Vec3> route_;  // The next corner last.
  int route_age_ = 0;
  engine::Vec3 last_position_;
  int blocked_frames_ = 0;
  int revivals_ = 0;
};

}  // namespace bot
