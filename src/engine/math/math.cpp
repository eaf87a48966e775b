/*
 * Vector and rotation helpers that give a defined result where plain formulas would divide by zero
 * or lose their direction. Much of it builds on Normalized, whose zero result marks a vector too
 * short to point anywhere. The box test works on fractions of the segment.
 */
#include "engine/math/math.h"

#include "engine/math/geometry.h"

namespace engine {
namespace {

constexpr float kTinyLength = 0.00001F;

}  // namespace

Vec3 Normalized(Vec3 vector) {
  const float length = Length(vector);
  return length > kTinyLength ? vector / length : kZero;
}

Vec3 MoveTowards(Vec3 from, Vec3 to, float step) {
  const float distance = Distance(from, to);
  // The test for zero matters when step is negative, which moves away from the target and would
  // otherwise divide by zero.
  return distance <= step || distance == 0 ? to : from + (to - from) * (step / distance);
}

bool IsFinite(Vec3 vector) { return std::isfinite(vector.x) && std::isfinite(vector.y) && std::isfinite(vector.z); }

bool IsFinite(Quat rotation) { return std::isfinite(rotation.w) && IsFinite(Vec3{rotation.x, rotation.y, rotation.z}); }

Quat Euler(Vec3 degrees) {
  return glm::angleAxis(Radians(degrees.y), kUp) * glm::angleAxis(Radians(degrees.x), kRight) *
         glm::angleAxis(Radians(degrees.z), kForward);
}

Vec3 EulerAngles(Quat rotation) {
  const Vec3 right = rotation * kRight;
  const Vec3 forward = rotation * kForward;
  // Positive pitch looks down. The result stays within -90..90.
  const float pitch = Degrees(std::atan2(-forward.y, std::hypot(forward.x, forward.z)));
  // Looking straight up or down, yaw and roll are one turn; it counts as yaw.
  if (std::abs(forward.y) > 0.999999F) return {pitch, Degrees(std::atan2(-right.z, right.x)), 0};
  // Both arguments for roll carry the cosine of the pitch as a factor, which cancels out in atan2.
  return {pitch, Degrees(std::atan2(forward.x, forward.z)), Degrees(std::atan2(right.y, (rotation * kUp).y))};
}

Quat AngleAxis(float degrees, Vec3 axis) {
  const Vec3 unit = Normalized(axis);
  return unit == kZero ? kNoRotation : glm::angleAxis(Radians(degrees), unit);
}

Quat LookRotation(Vec3 forward, Vec3 up) {
  const Vec3 z = Normalized(forward);
  if (z == kZero) return kNoRotation;
  Vec3 x = Normalized(glm::cross(up, z));
  // Here forward runs along up, so another up is needed. For a steep view it is -z when looking up
  // and +z when looking down, and either way x remains the right.
  if (x == kZero) x = Normalized(glm::cross(std::abs(z.y) < 0.9F ? kUp : kForward * -z.y, z));
  return glm::quat_cast(glm::mat3(x, glm::cross(z, x), z));
}

// A quaternion and its negative are the same turn, hence the abs. Rounding can lift the dot
// product just above 1, where acos would give NaN.
float Angle(Quat a, Quat b) { return Degrees(2 * std::acos(std::min(std::abs(glm::dot(a, b)), 1.0F))); }

Quat Slerp(Quat from, Quat to, float t) { return SlerpUnclamped(from, to, Clamp01(t)); }

Quat SlerpUnclamped(Quat from, Quat to, float t) { return glm::normalize(glm::slerp(from, to, t)); }

Quat RotateTowards(Quat from, Quat to, float degrees) {
  const float angle = Angle(from, to);
  // With 90 degrees to go and a limit of 30, t is 1/3.
  return angle <= degrees ? to : SlerpUnclamped(from, to, degrees / angle);
}

bool SegmentCrossesBox(Vec3 from, Vec3 to, Vec3 min, Vec3 max) {
  float enter = 0;
  float leave = 1;
  for (int axis = 0; axis < 3; ++axis) {
    const float run = to[axis] - from[axis];
    if (std::abs(run) < 1e-6F) {
      // A segment parallel to these two faces never crosses them, so it must already lie strictly
      // between them.
      if (from[axis] <= min[axis] || from[axis] >= max[axis]) return false;
      continue;
    }
    const float a = (min[axis] - from[axis]) / run;
    const float b = (max[axis] - from[axis]) / run;
    // The segment is inside the box only while it is inside all three axes' ranges. Along x from 0
    // to 10, a box from 2 to 4 narrows the range to 0.2..0.4. A backward run swaps a and b, hence
    // min and max.
    enter = std::max(enter, std::min(a, b));
    leave = std::min(leave, std::max(a, b));
  }
  // Strict, because a segment that merely touches an edge or corner has enter equal to leave.
  return enter < leave;
}

}  // namespace engine
