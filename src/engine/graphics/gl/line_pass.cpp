/*
 * Turns the world-space points of each visible line into quads that face the camera and hands them
 * to the batch. `DrawLines` picks the lines, and a `Pen` made once per call draws each as a ribbon
 * or as a row of moving arrows. Both ways end in `Quad`, which projects the corners. The triangles
 * wait in the batch until it is flushed.
 */
#include "engine/graphics/gl/line_pass.h"

#include "engine/graphics/line_view.h"
#include "engine/platform/device.h"
#include "engine/scene/clock.h"

namespace engine::gl {
namespace {

class Pen {
 public:
  // The white point stays valid while the pen lives, since only `Locate` can empty the atlas and
  // no other method here calls it.
  Pen(const Camera& camera, QuadBatch& batch)
      : batch_(batch),
        view_projection_(camera.ViewProjection(Screen::Aspect())),
        eye_(camera.Position()),
        uv_(batch.White()) {}

  void Ribbon(const LineView& line, std::span<const Vec3> points) {
    // An inner point takes its direction from both neighbours, so the quads that meet there share
    // an edge. An end point has only its one segment.
    const auto side_at = [&](std::size_t i) {
      return Side(points[i], points[std::min(i + 1, points.size() - 1)] - points[i > 0 ? i - 1 : 0], line.width);
    };
    for (std::size_t i = 1; i < points.size(); ++i) {
      const Vec3 from = side_at(i - 1);
      const Vec3 to = side_at(i);
      Quad(points[i - 1] - from, points[i - 1] + from, points[i] + to, points[i] - to, line.color);
    }
  }

  /// Measured from the end, so that the arrows keep their places while the start moves.
  void Arrows(const LineView& line, std::span<const Vec3> points) {
    // With a spacing of 2, a speed of 1 and a time of 0.5, the first arrow lies 1.5 before the
    // end, and it nears the end as time passes.
    float next =
        line.arrow_spacing - static_cast<float>(std::fmod(Clock::RealNow() * line.arrow_speed, line.arrow_spacing));
    for (std::size_t i = points.size() - 1; i > 0; --i) {
      const float length = Distance(points[i], points[i - 1]);
      const Vec3 ahead = Normalized(points[i] - points[i - 1]);
      for (; next < length; next += line.arrow_spacing) Arrow(points[i] - ahead * next, ahead, line);
      // Carries the rest over the joint: with `next` 1.5, spacing 2 and a length of 3, `next`
      // grows to 3.5 and enters the following segment as 0.5.
      next -= length;
    }
  }

 private:
  Vec3 Side(Vec3 point, Vec3 ahead, float width) const {
    return Normalized(glm::cross(ahead, eye_ - point)) * width / 2.0F;
  }

  void Arrow(Vec3 tip, Vec3 ahead, const LineView& line) {
    const Vec3 side = Side(tip, ahead, line.width);
    const Vec3 back = ahead * line.width * -0.45F;
    for (const Vec3& wing : {side, -side})
      Quad(tip, tip + wing + back, tip + wing + 2.0F * back, tip + back, line.color);
  }

  void Quad(Vec3 a, Vec3 b, Vec3 c, Vec3 d, Color color) {
    const auto corner = [&](Vec3 point) { return QuadBatch::Corner{view_projection_ * Vec4(point, 1), uv_}; };
    batch_.Add({corner(a), corner(b), corner(c), corner(d)}, {color});
  }

  QuadBatch& batch_;
  Mat4 view_projection_;
  Vec3 eye_;
  Vec2 uv_;
};

}  // namespace

void DrawLines(const Camera& camera, QuadBatch& batch) {
  batch.SetDepthTest(true);
  Pen pen(camera, batch);
  for (const LineView* line : LineView::AllLive()) {
    if (line->points.size() < 2 || !camera.layers.Contains(line->Owner().GetLayer())) continue;
    const std::vector<Vec3>& points = line->points;
    // An infinite segment would keep the loop in `Arrows` running without end.
    if (!std::ranges::all_of(points, [](Vec3 point) { return IsFinite(point); })) continue;
    line->arrow_spacing > 0 ? pen.Arrows(*line, points) : pen.Ribbon(*line, points);
  }
}

}  // namespace engine::gl
