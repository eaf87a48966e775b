/*
 * Checks that a polyline, a list of transforms and a curve all answer as lines, where a position
 * is asked for as a share of the length from 0 to 1.
 */
#include "core/lines/curve_path_to_smart_line.h"
#include "core/lines/transform_array.h"
#include "support/fixture.h"

namespace game {
namespace {

using engine::Vec3;
using support::IsNear;

using LinesTest = support::Fixture;

TEST_F(LinesTest, APolylineAnswersByLengthOpenOrClosed) {
  auto& line = Make([](engine::Object& object) { object.SetLocalPosition({1, 0, 0}); }).Add<PointsArray>();
  // Each leg is 10 long, so the share 0.75 lies 15 along: past the corner and 5 up, at (10, 5, 0).
  // GetPoint answers in local space here, while GetPoints(true) adds the object's offset of 1.
  line.points = {{0, 0, 0}, {10, 0, 0}, {10, 10, 0}};
  line.Init();
  EXPECT_EQ(line.TotalLenght(), 20);
  EXPECT_THAT(line.GetPoint(0.75F), IsNear(Vec3(10, 5, 0), 1e-5F));
  EXPECT_EQ(line.GetPoint(1), Vec3(10, 10, 0));
  EXPECT_EQ(line.GetSegment(0.5F), 1);
  EXPECT_THAT(line.GetRotation(0.25F) * engine::kForward, IsNear(engine::kRight, 1e-5F));
  EXPECT_EQ(line.GetPoints(true)[1], Vec3(11, 0, 0));
  EXPECT_THAT(line.GetPlane().second, IsNear(engine::kForward, 1e-5F));

  line.closed = true;
  line.Init();
  EXPECT_NEAR(line.TotalLenght(), 20 + std::sqrt(200.0F), 1e-4F);
  EXPECT_EQ(line.GetPoint(1), engine::kZero);
  EXPECT_EQ(line.GetDirection(1), engine::kUp);

  // Two equal points make a line of no length, where a share cannot be divided out: the direction
  // must be zero and the point must stay put.
  line.points = {engine::kOne, engine::kOne};
  line.Init();
  EXPECT_EQ(line.GetDirection(0.5F), engine::kZero);
  EXPECT_EQ(line.GetPoint(0.5F), engine::kOne);
}

TEST_F(LinesTest, ObjectsAndCurvesServeAsLines) {
  const engine::Object& object = Make([](engine::Object& made) {
    made.SetLocalPosition({0, 0, 5});
    auto& corners = made.Add<TransformArray>();
    corners.transforms = {made.AddChild("start"), made.AddChild("end", {8, 0, 0})};
    corners.worldCoord = corners.InitOnWake = true;
    made.Add<engine::BezierPath>(std::vector<Vec3>{{0, 0, 0}, {8, 0, 0}});
    made.Add<CurvePathToSmartLine>().InitOnWake = true;
  });
  const SmartLine* corners = object.Get<TransformArray>();
  const SmartLine* curve = object.Get<CurvePathToSmartLine>();
  for (const SmartLine* line : {corners, curve}) {
    ASSERT_TRUE(line);
    EXPECT_THAT(line->GetPoint(0.25F), IsNear(Vec3(2, 0, 5), 0.05F));
    // A share past 1 stops at the last point.
    EXPECT_THAT(line->GetPoint(2), IsNear(Vec3(8, 0, 5), 0.01F));
  }
}

}  // namespace
}  // namespace game
