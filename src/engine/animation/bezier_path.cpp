/*
 * Flattens a smooth curve through the anchors into a table of samples, each with its distance from
 * the start. The constructor fills the table once, in the object's own space. Queries turn a time
 * into a distance, find it between two samples and take the result into the world.
 */
#include "engine/animation/bezier_path.h"

#include <stdexcept>

namespace engine {
namespace {

constexpr int kSamplesPerSegment = 48;

/// One cubic piece, by its ends and their handles.
struct Segment {
  Vec3 a, b, c, d;

  Vec3 PointAt(float t) const {
    const float s = 1 - t;
    return a * (s * s * s) + b * (3 * s * s * t) + c * (3 * s * t * t) + d * (t * t * t);
  }
  Vec3 DirectionAt(float t) const {
    const float s = 1 - t;
    return Normalized((b - a) * (s * s) + (c - b) * (2 * s * t) + (d - c) * (t * t));
  }
};

}  // namespace

BezierPath::BezierPath(const std::vector<Vec3>& anchors, bool closed) : closed_(closed) {
  const int count = static_cast<int>(anchors.size());
  if (count < 2) throw std::invalid_argument("a path needs two anchors");
  // A closed path wraps: of 4 anchors, -1 gives 3 and 4 gives 0. An open one repeats its end
  // anchors.
  const auto anchor = [&](int i) { return anchors[closed ? (i + count) % count : std::clamp(i, 0, count - 1)]; };
  const auto heading = [&](int i) {
    return Normalized(Normalized(anchor(i + 1) - anchor(i)) + Normalized(anchor(i) - anchor(i - 1)));
  };

  vertices_.push_back({anchor(0), heading(0)});
  for (int i = 0; i < (closed ? count : count - 1); ++i) {
    const float handle = Distance(anchor(i), anchor(i + 1)) / 3;
    const Segment segment{anchor(i), anchor(i) + heading(i) * handle, anchor(i + 1) - heading(i + 1) * handle,
                          anchor(i + 1)};
    // Step 0 is left out, as it would repeat the previous vertex. Four open anchors give 1 + 3 *
    // 48 = 145 vertices.
    for (int step = 1; step <= kSamplesPerSegment; ++step) {
      const float t = static_cast<float>(step) / kSamplesPerSegment;
      const Vec3 point = segment.PointAt(t);
      const Sample last = vertices_.back();
      vertices_.push_back({point, segment.DirectionAt(t), last.distance + Distance(last.point, point)});
    }
  }
}

BezierPath::Sample BezierPath::SampleAt(float time) const {
  const float distance = Clamp01(time) * vertices_.back().distance;
  // The first vertex strictly beyond the distance. The table starts at 0, so there is one before
  // it, and the divisor below stays above zero even where vertices coincide. At time 1 none is
  // beyond.
  const auto next = std::ranges::upper_bound(vertices_, distance, {}, &Sample::distance);
  if (next == vertices_.end()) return vertices_.back();
  const Sample& last = *(next - 1);
  const float t = (distance - last.distance) / (next->distance - last.distance);
  return {Lerp(last.point, next->point, t), Lerp(last.direction, next->direction, t), distance};
}

Vec3 BezierPath::PointAt(float time) const { return Owner().ToWorld(SampleAt(time).point); }

Vec3 BezierPath::DirectionAt(float time) const {
  return Normalized(Rotation() * (SampleAt(time).direction * Owner().World().scale));
}

float BezierPath::Length() const {
  // The stored distances are local, so the length is summed anew from world points, which follow
  // the object's scale.
  float length = 0;
  for (int i = 1; i < VertexCount(); ++i) length += Distance(Vertex(i - 1), Vertex(i));
  return length;
}

}  // namespace engine
