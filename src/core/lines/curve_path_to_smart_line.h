/*
 * Lets code written for smart lines follow a Bezier path by passing each question on to the path
 * component beside it. Points count as world coordinates, whatever the object's own pose.
 */
#pragma once

#include "core/lines/smart_line.h"
#include "engine/animation/bezier_path.h"

namespace game {

/// Presents the Bezier path on its object as a line.
class CurvePathToSmartLine : public SmartLine, public ISegmentedLine {
 public:
  // The path is looked up here, so the other methods need Init to have run; InitOnWake does that
  // at creation.
  void Init() override {
    SmartLine::Init();
    curvePath = Sibling<engine::BezierPath>();
  }

  float TotalLenght() const override { return curvePath->Length(); }
  bool WorldCoord() const override { return true; }
  bool Closed() const override { return curvePath->IsClosed(); }
  engine::Vec3 GetPoint(float t) const override { return curvePath->PointAt(t); }
  engine::Vec3 GetDirection(float t) const override { return curvePath->DirectionAt(t); }
  engine::Quat GetRotation(float t) const override { return curvePath->RotationAt(t); }
  engine::Vec3 GetSegmentPoint(int index) const override { return curvePath->Vertex(index); }
  int GetCount() const override { return curvePath->VertexCount(); }

 private:
  engine::Ref<engine::BezierPath> curvePath;
};

}  // namespace game
