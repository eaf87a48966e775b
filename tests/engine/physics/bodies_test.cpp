/*
 * Drops, pushes, drives and teleports physics bodies over a flat floor and compares where they end
 * up with simple mechanics. Most tests use a ball of radius 1, which rests with its centre at y =
 * 1. Forces and writes are applied first and show their effect once the fixture steps the engine.
 * Ragdolls, a character mover and values that are not finite are tried on the same floor.
 */
#include <limits>

#include "engine/physics/character_mover.h"
#include "engine/scene/clock.h"
#include "scenery.h"

namespace {

using namespace scenery;
using support::IsNear;

constexpr float kNan = std::numeric_limits<float>::quiet_NaN();

/// Drives its body as the hero's controller does, snap to the ground included.
class Driver : public Component {
 public:
  Vec3 velocity;

 private:
  void EachPhysicsStep() override {
    // Only the height is changed, which holds the ball 0.05 above the floor. Writing x and z back
    // as they were must not disturb the motion that the velocity gives.
    Owner().SetPosition({Position().x, 1.05F, Position().z});
    Sibling<Body>()->SetVelocity(velocity);
  }
};

class Bodies : public support::Fixture {
 protected:
  Body& MakeBall(Vec3 position, BodyTraits traits = {}) {
    Object& ball = level.AddChild("ball", position);
    ball.Add<SphereCollider>(1.0F);
    return ball.Add<Body>(traits);
  }

  Body& MakeDriven(Vec3 velocity) {
    // Without friction or rotation, nothing but walls alters the driver's velocity.
    Body& body = MakeBall(kUp, {.friction = 0, .free_rotation = kZero});
    body.Owner().Add<Driver>().velocity = velocity;
    return body;
  }

  Object& level = Make([](Object& root) { AddFloor(root); });
};

TEST_F(Bodies, DrivenIntoAWallStopsAndSlides) {
  AddBox(level, {5.25F, 2, 0}, {0.5F, 4, 90});
  const Body& body = MakeDriven({13, 0, 5});
  RunFor(2);
  // The wall's face is at x = 5, so the centre stops one radius before it, while z goes on at 5 a
  // second for 2 seconds.
  EXPECT_NEAR(body.Position().x, 4, 0.1);
  EXPECT_NEAR(body.Position().z, 10, 0.3);
}

TEST_F(Bodies, MoveEvenlyFromFrameToFrame) {
  const Body& body = MakeDriven({10, 0, 0});
  Step(4);
  for (int frame = 0; frame < 20; ++frame) {
    const float before = body.Position().x;
    Step();
    // 10 a second over a frame of 1/40 second. The narrow tolerance fails if the physics steps,
    // which need not match the frames, show as jerks.
    ASSERT_NEAR(body.Position().x - before, 0.25, 0.002) << frame;
  }
}

TEST_F(Bodies, AThrownTokenLandsAndRests) {
  Body& token = MakeBall(kUp * 2.0F);
  token.AddForce({100, 300, 0});
  token.AddTorque({10, 0, 10});
  Step();
  // One physics step of 0.02 seconds on mass 1 gives 100 * 0.02 = 2 and 300 * 0.02 = 6, less about
  // 0.2 for gravity.
  EXPECT_THAT(token.Velocity(), IsNear(Vec3(2, 5.8F, 0), 0.05F));
  token.SetDrag(1);
  RunFor(8);
  EXPECT_NEAR(token.Position().y, 1, 0.05);
  // Exactly zero: the ball must come to rest, not just slow down.
  EXPECT_EQ(token.Velocity(), kZero);
}

TEST_F(Bodies, FallThroughWhatTheirLayerDoesNotMeetAndHangWhenKinematic) {
  const Layer ghosts("Token");
  Physics::SetLayersMeet(ghosts, kFloor, false);
  Body& ghost = MakeBall(kUp * 2.0F);
  ghost.Owner().SetLayer(ghosts);
  RunFor(1.5F);
  ghost.SetKinematic(true);
  const Vec3 caught = ghost.Position();
  // Free fall for 1.5 seconds covers about 11, so the ghost is far below the floor.
  EXPECT_LT(caught.y, -5);
  RunFor(1);
  EXPECT_EQ(ghost.Position(), caught);
}

TEST_F(Bodies, WritingThePositionTeleports) {
  Body& ball = MakeBall(kUp);
  // The ball has come to rest by now, so the write must also set it falling again.
  RunFor(4);
  ball.Owner().SetPosition({20, 6, 0});
  Step();
  EXPECT_THAT(ball.Position(), IsNear(Vec3(20, 6, 0), 0.05F));
  RunFor(3);
  EXPECT_THAT(ball.Position(), IsNear(Vec3(20, 1, 0), 0.05F));
}

TEST_F(Bodies, AnExplosionFadesWithDistance) {
  Body& ball = MakeBall({5, 1, 0}, {.mass = 2});
  ball.AddExplosionImpulse(8, kUp, 10);
  // At half the radius of 10, half the impulse of 8 is left, and mass 2 turns that 4 into a speed
  // of 2.
  EXPECT_THAT(ball.Velocity(), IsNear(Vec3(2, 0, 0), 0.001F));
}

TEST_F(Bodies, ARagdollFallsAndSettlesInOnePieceUnlessAJointIsRemoved) {
  const std::vector<Body*> parts = AddRagdoll(level, kZero);
  parts.back()->Sibling<Joint>()->Remove();
  Step();
  for (Body* part : parts) part->AddForce({300, 300, 0});
  // Only the limb without its joint gets this sideways push, which carries it off from the rest.
  parts.back()->AddForce({0, 0, 600});
  RunFor(7);
  for (const Body* part : parts) {
    EXPECT_LT(Length(part->Velocity()), 0.1);
    EXPECT_NEAR(part->Position().y, 0.4, 0.5);
    // Both sides must agree: each part still joined is near the trunk, and the loose one is not.
    EXPECT_EQ(Distance(part->Position(), parts.front()->Position()) < 1.5F, part != parts.back());
  }
  // The limbs are children of the trunk and go with it, joints included; the steps after it must
  // cope with that.
  parts.front()->Owner().Destroy();
  Step(2);
}

TEST_F(Bodies, SurviveNonsense) {
  Body& ball = MakeBall(kUp * 3.0F);
  Body& flat = MakeBall({5, 3, 0});
  flat.Owner().SetLocalScale(0);
  ball.AddForce(Vec3(kNan));
  ball.SetVelocity(Vec3(1e30F));
  ball.AddTorque(Vec3(1e30F));
  ball.MoveTo(Vec3(kNan));
  // Centre and body coincide and the radius is 0, so neither a direction nor a fraction of the
  // radius can be worked out.
  ball.AddExplosionImpulse(1, ball.Position(), 0);
  Step(2);
  ball.Owner().SetPosition(Vec3(kNan));
  RunFor(1);
  EXPECT_TRUE(IsFinite(ball.Position()));
  EXPECT_TRUE(IsFinite(flat.Position()));
  EXPECT_FALSE(Physics::CastRay({kUp, kZero}));
  EXPECT_FALSE(Physics::CastRay({Vec3(kNan), kUp}));
}

TEST_F(Bodies, ACharacterLandsAndSlidesAlongAWall) {
  AddBox(level, {3, 2, 0}, {1, 4, 50});
  CharacterMover& walker = level.AddChild("walker", kUp * 4.0F).Add<CharacterMover>();
  walker.Move(-kUp);
  EXPECT_FALSE(walker.IsGrounded());
  // From y = 3 only 2 of the 5 are free before the floor stops the walker at y = 1.
  walker.Move(-kUp * 5.0F);
  EXPECT_TRUE(walker.IsGrounded());
  walker.Move({6, 0, 6});
  // The wall's face at x = 2.5 stops x at 2, while the whole 6 along z is kept.
  EXPECT_THAT(walker.Position(), IsNear(Vec3(2, 1, 6), 0.1F));
}

}  // namespace
