/*
 * Keeps the physics pose apart from the pose that the object shows. Show writes a blend of the
 * last two true poses to the object, and TakeEdits compares the object with what was last shown to
 * find writes from outside. The pose stamp makes the unchanged case cheap.
 */
#include "engine/physics/body_pose.h"

#include "engine/physics/shape.h"

namespace engine {
namespace {

constexpr float kLargestCorrection = 1;

bool MakesSense(Vec3 position, Quat rotation) { return Shape{position, rotation}.IsValid(); }

}  // namespace

BodyPose::BodyPose(Object& object) : object_(object), stamp_(object.PoseStamp()) {
  drawn_ = shown_ = asked_ = {object.Position(), object.Rotation()};
  previous_ = current_ = MakesSense(shown_.position, shown_.rotation) ? shown_ : Pose{kZero, kNoRotation};
}

void BodyPose::TakeEdits(bool in_step) {
  if (object_.PoseStamp() == stamp_) return;
  const Pose now{object_.Position(), object_.Rotation()};
  if (now == shown_ || !MakesSense(now.position, now.rotation)) return;
  if (now.position != shown_.position) {
    // Within a step, a push of 0.3 keeps previous_ and is blended; one of 5 moves both ends.
    if (!in_step || Distance(now.position, current_.position) > kLargestCorrection) previous_.position = now.position;
    current_.position = now.position;
  }
  if (now.rotation != shown_.rotation) {
    current_.rotation = glm::normalize(now.rotation);
    if (!in_step) previous_.rotation = current_.rotation;
  }
  edited_ = true;
}

void BodyPose::Settle() {
  // Where game code has put it since, it stays.
  if (object_.PoseStamp() != stamp_ || !MakesSense(drawn_.position, drawn_.rotation)) return;
  // Equal ends leave nothing to blend; the rotation stays the true one.
  previous_ = current_ = {drawn_.position, current_.rotation};
  Show(1);
  edited_ = true;
}

void BodyPose::Show(float fraction) {
  Pose pose = current_;
  if (fraction < 1 && previous_ != current_) {
    pose = {Lerp(previous_.position, current_.position, fraction),
            Slerp(previous_.rotation, current_.rotation, fraction)};
  }
  // Compares with asked_, since shown_ may differ from it by rounding.
  if (pose == asked_ && object_.PoseStamp() == stamp_) return;
  object_.SetPose(pose.position, pose.rotation);
  asked_ = pose;
  shown_ = {object_.Position(), object_.Rotation()};
  stamp_ = object_.PoseStamp();
}

}  // namespace engine
