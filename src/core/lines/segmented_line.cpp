/*
 * Turns a fraction of a line's length into a point, direction or segment. Init stores the running
 * length at the end of each segment, and FindSegment searches that list, so the queries by
 * fraction depend on Init having run since the corners last changed.
 */
#include "core/lines/segmented_line.h"

#include <numeric>

namespace game {

using engine::Vec3;

void SegmentedLine::Init() {
  SmartLine::Init();
  lenghts.clear();
  const int segments = closed ? GetCount() : GetCount() - 1;
  // TotalLenght is the last sum so far, so spans of 3 and 4 store 3 and 7. The list has to be
  // cleared first.
  for (int i = 0; i < segments; ++i) lenghts.push_back(TotalLenght() + engine::Length(Span(i)));
}

Vec3 SegmentedLine::GetPoint(float t) const {
  if (t <= 0) return GetSegmentPoint(0);
  const std::optional<int> segment = FindSegment(t);
  if (!segment) return GetSegmentPoint(closed ? 0 : GetCount() - 1);
  const float start = *segment == 0 ? 0 : lenghts[*segment - 1];
  const Vec3 span = Span(*segment);
  return GetSegmentPoint(*segment) + span * engine::Clamp01((TotalLenght() * t - start) / engine::Length(span));
}

Vec3 SegmentedLine::GetDirection(float t) const {
  return engine::Normalized(Span(FindSegment(t).value_or(GetCount() - 2)));
}

engine::Quat SegmentedLine::GetRotation(float t) const { return engine::LookRotation(GetDirection(t)); }

int SegmentedLine::GetSegment(float t) const { return FindSegment(t).value_or(static_cast<int>(lenghts.size()) - 1); }

std::pair<Vec3, Vec3> SegmentedLine::GetPlane() const {
  const std::vector<Vec3> corners = GetPoints(true);
  if (corners.size() < 2) return {};
  const Vec3 center =
      std::accumulate(corners.begin(), corners.end(), engine::kZero) / static_cast<float>(corners.size());
  return {center, engine::Normalized(glm::cross(corners[0] - center, corners[1] - center))};
}

std::vector<Vec3> SegmentedLine::GetPoints(bool in_world) const {
  std::vector<Vec3> corners;
  for (int i = 0; i < GetCount(); ++i) {
    const Vec3 corner = GetSegmentPoint(i);
    // A corner is converted only when the space asked for differs from the one it is kept in.
    corners.push_back(in_world == worldCoord ? corner : in_world ? Owner().ToWorld(corner) : Owner().ToLocal(corner));
  }
  return corners;
}

std::optional<int> SegmentedLine::FindSegment(float t) const {
  if (t <= 0) return 0;
  // With ends 3 and 7, a distance of 3 falls in segment 1. A segment without length is passed
  // over, which keeps GetPoint from dividing by zero.
  const auto end = std::ranges::upper_bound(lenghts, TotalLenght() * t);
  return end == lenghts.end() ? std::nullopt : std::optional(static_cast<int>(end - lenghts.begin()));
}

Vec3 SegmentedLine::Span(int segment) const {
  const Vec3 from = GetSegmentPoint(segment);
  return GetSegmentPoint((segment + 1) % GetCount()) - from;
}

}  // namespace game
