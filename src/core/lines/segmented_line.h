#pragma once

#include <optional>
#include <utility>
#include <vector>

#include "core/lines/smart_line.h"

namespace game {

/// Straight segments between corners.
class SegmentedLine : public SmartLine, public ISegmentedLine {
 public:
  bool worldCoord = false;
  bool closed = false;

  /// Measures the segments. Call it again after a corner has moved.
  void Init() override;

  float TotalLenght() const override { return lenghts.empty() ? 0 : lenghts.back(); }
  bool WorldCoord() const override { return worldCoord; }
  bool Closed() const override { return closed; }
  engine::Vec3 GetPoint(float t) const override;
  engine::Vec3 GetDirection(float t) const override;
  engine::Quat GetRotation(float t) const override;

  int GetSegment(float t) const;

  /// The centre of the corners and the normal there, in the world.
  std::pair<engine::Vec3, engine::Vec3> GetPlane() const;

  /// The corners, in the world or local to the line's object.
  std::vector<engine::Vec3> GetPoints(bool in_world) const;

 private:
  /// Nothing at the end of the line and beyond.
  std::optional<int> FindSegment(float t) const;
  engine::Vec3 Span(int segment) const;

  std::vector<float> lenghts;  // From the start to the end of each segment.
};

class PointsArray : public SegmentedLine {
 public:
  std::vector<engine::Vec3> points;

  engine::Vec3 GetSegmentPoint(int index) const override { return points.at(index); }
  int GetCount() const override { return static_cast<int>(points.size()); }
};

}  // namespace game
