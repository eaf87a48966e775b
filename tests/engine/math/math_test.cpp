/*
 * Pins down the results of rotations, curves and random ranges, with a tolerance where rounding
 * enters. Rotations are compared by the angle between them or by where they turn a direction,
 * because different Euler angles can name the same rotation.
 */
#include "engine/math/math.h"

#include "engine/math/curve.h"
#include "engine/math/random.h"
#include "support/fixture.h"

namespace engine {
namespace {

using support::IsNear;

TEST(Rotation, TurnsAboutZThenXThenYInLeftHandedSpace) {
  EXPECT_THAT(Euler(0, 90, 0) * kForward, IsNear(kRight, 1e-5F));
  EXPECT_THAT(Euler(90, 0, 0) * kForward, IsNear(-kUp, 1e-5F));
  // Z takes right to up, X takes up to forward and Y takes forward back to right, so another order
  // gives another result.
  EXPECT_THAT(Euler(90, 90, 90) * kRight, IsNear(kRight, 1e-5F));
}

TEST(Rotation, SurvivesTheRoundTripThroughAnglesAndDirections) {
  // The last two have a pitch of 90 or -90, where yaw and roll turn about the same axis and the
  // angles may come back different.
  for (const Vec3& angles : {Vec3{10, 20, 30}, Vec3{-80, 170, -100}, Vec3{90, 40, 0}, Vec3{-90, 10, 25}}) {
    const Quat rotation = Euler(angles);
    EXPECT_LT(Angle(Euler(EulerAngles(rotation)), rotation), 0.2F);
    EXPECT_LT(Angle(LookRotation(rotation * kForward, rotation * kUp), rotation), 0.2F);
  }
  EXPECT_EQ(LookRotation(kZero), kNoRotation);
  EXPECT_THAT(LookRotation(kUp) * kForward, IsNear(kUp, 1e-5F));
}

TEST(Rotation, StepsTheShortWayAndDoesNotOvershoot) {
  // 270 degrees is reached sooner through -90, so the step of 30 goes to -30.
  EXPECT_NEAR(EulerAngles(RotateTowards(kNoRotation, Euler(0, 270, 0), 30)).y, -30, 0.01F);
  EXPECT_EQ(RotateTowards(kNoRotation, Euler(0, 20, 0), 30), Euler(0, 20, 0));
}

TEST(Curve, FollowsItsKeysAndSlopes) {
  EXPECT_FLOAT_EQ(Curve()(0.3F), 0.3F);
  // A smooth step gives 3 * 0.25^2 - 2 * 0.25^3 = 0.1875 - 0.03125.
  EXPECT_FLOAT_EQ(Curve::EaseInOut()(0.25F), 0.15625F);
  EXPECT_EQ(Curve()(-1), 0);
  EXPECT_EQ(Curve()(2), 1);
}

TEST(Random, CoversAHalfOpenRangeEvenly) {
  Random random(7);
  std::array<int, 3> hits{};
  // The draws are -1, 0 and 1, shifted to the indices 0 to 2; a drawn 2 would make at() throw.
  for (int i = 0; i < 3000; ++i) ++hits.at(random.Range(-1, 2) + 1);
  EXPECT_THAT(hits, testing::Each(testing::Gt(900)));
  EXPECT_EQ(random.Range(4, 4), 4);
}

}  // namespace
}  // namespace engine
