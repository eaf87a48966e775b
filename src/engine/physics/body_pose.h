#pragma once

#include <utility>

#include "engine/scene/object.h"

namespace engine {

/// The true pose of a simulated object at its last two steps, and what the object was last made to show. Where it
/// shows something else, game code has moved it.
class BodyPose {
 public:
  explicit BodyPose(Object& object);

  Vec3 Position() const { return current_.position; }
  Quat Rotation() const { return current_.rotation; }

  void BeginStep() { previous_ = current_; }
  void EndStep(Vec3 position, Quat rotation) { current_ = {position, rotation}; }

  /// Adopts what game code wrote. A small correction by a step hook becomes part of that step's movement; anything
  /// else is a jump that is not interpolated.
  void TakeEdits(bool in_step);

  /// Keeps what the object was drawn at in the last frame, before its true pose is shown to the steps.
  void RememberDrawn() { drawn_ = {object_.Position(), object_.Rotation()}; }

  /// Takes what the object was drawn at as its true pose, from which the next step starts: the rest of the last
  /// step, not yet drawn, is never drawn.
  void Settle();

  /// Whether there was an edit since this was last asked.
  bool ConsumeEdit() { return std::exchange(edited_, false); }

  /// Ancestors must be shown before their descendants.
  void Show(float fraction);

 private:
  struct Pose {
    Vec3 position;
    Quat rotation;

    bool operator==(const Pose&) const = default;
  };

  Object& object_;
  Pose previous_;
  Pose current_;
  Pose asked_;
  Pose shown_;  // `asked_` after its trip through the object's local space.
  Pose drawn_;
  std::uint32_t stamp_;
  bool edited_ = false;
};

}  // namespace engine
