#pragma once

#include <vector>

#include "engine/scene/component.h"

namespace engine {

/// A smooth curve through anchors that are local to its object. Answers are in the world. A time is a fraction of
/// the length, held to 0..1, so an even time gives an even speed.
class BezierPath final : public Component {
 public:
  /// Throws for fewer than two anchors.
  explicit BezierPath(const std::vector<Vec3>& anchors, bool closed = false);

  Vec3 PointAt(float time) const;
  Vec3 DirectionAt(float time) const;
  Quat RotationAt(float time) const { return LookRotation(DirectionAt(time)); }

  float Length() const;
  bool IsClosed() const { return closed_; }

  /// The points that the curve is measured along.
  int VertexCount() const { return static_cast<int>(vertices_.size()); }
  Vec3 Vertex(int index) const { return Owner().ToWorld(vertices_.at(index).point); }

 private:
  struct Sample {
    Vec3 point;
    Vec3 direction;
    float distance = 0;
  };

  Sample SampleAt(float time) const;

  std::vector<Sample> vertices_;
  bool closed_;
};

}  // namespace engine
