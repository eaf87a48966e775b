/*
 * Records which colliders enter and leave each other, and checks the order and number of those
 * events as well as direct shape queries. Put gives an object a Witness beside its trigger
 * collider, the witness notes each event as a sign and the other's name, and Seen takes the notes.
 * Events show up only after a step, whereas queries must reflect a move at once. Bullets are
 * kinematic bodies that move further in a frame than their targets are thick.
 */
#include "engine/scene/clock.h"
#include "scenery.h"

namespace {

using namespace scenery;
using support::IsNear;
using testing::ElementsAre;
using testing::IsEmpty;

class Witness : public Component {
 public:
  // Taking empties the list, so the next look shows only what happened since.
  std::vector<std::string> Take() { return std::exchange(seen, {}); }

  std::vector<std::string> seen;
  bool spent_by_a_hit = false;

 private:
  void WhenEntered(Collider& other) override {
    seen.push_back("+" + other.Owner().Name());
    // The bullet goes away from within its own callback, while other contacts of the same move may
    // still be waiting.
    if (spent_by_a_hit) Owner().Destroy();
  }
  void WhenExited(Collider& other) override { seen.push_back("-" + other.Owner().Name()); }
};

class Flight : public Component {
  void EachFrame() override { Sibling<Body>()->MoveTo(Position() + kForward * 1.5F); }
};

class Triggers : public support::Fixture {
 protected:
  template <class T, class... Args>
  T& Put(std::string name, Vec3 position, Args... args) {
    Object& object = level.AddChild(std::move(name), position);
    object.Add<Witness>();
    return AddTrigger<T>(object, args...);
  }

  Witness& Shoot(Vec3 from) {
    Object& bullet = Put<SphereCollider>("bullet", from, 0.1F).Owner();
    bullet.Add<Body>().SetKinematic(true);
    bullet.Add<Flight>();
    return bullet.Require<Witness>();
  }

  // The collider must have come from Put or Shoot, since the witness is used without a check.
  static std::vector<std::string> Seen(const Collider& collider) { return collider.Sibling<Witness>()->Take(); }

  Object& level = Make([](Object&) {});
};

TEST_F(Triggers, BothSidesHearOfEnterAndExitButNotTheirParents) {
  // The parent of both objects has a witness too, and must hear nothing of its children's
  // contacts.
  Witness& parent = level.Add<Witness>();
  const Collider& zone = Put<BoxCollider>("zone", kZero, Vec3(4));
  Collider& rock = Put<SphereCollider>("rock", kZero, 1.0F);
  rock.SetTrigger(false);
  Step(3);
  rock.Owner().SetPosition({9, 0, 0});
  Step(3);
  EXPECT_THAT(Seen(zone), ElementsAre("+rock", "-rock"));
  EXPECT_THAT(Seen(rock), ElementsAre("+zone", "-zone"));
  EXPECT_THAT(parent.seen, IsEmpty());
}

TEST_F(Triggers, SwitchedOffAndOnGivesANewEnterAndNoExit) {
  const Collider& zone = Put<BoxCollider>("zone", kZero, Vec3(4));
  Collider& guest = Put<SphereCollider>("guest", kZero, 1.0F);
  Step();
  // No step runs between off and on, yet the contact starts afresh: a second enter, with no exit
  // for the first. Destroying the guest gives no exit either.
  guest.SetEnabled(false);
  guest.SetEnabled(true);
  Step();
  guest.Owner().Destroy();
  Step(3);
  EXPECT_THAT(Seen(zone), ElementsAre("+guest", "+guest"));
}

TEST_F(Triggers, OverlapIsByShapeAndFollowsAResize) {
  // Turned by 45 degrees, the plank's upright bounds reach to about 7.4 in x and z and contain the
  // pole's centre, so a test by bounds alone would report a touch.
  Put<BoxCollider>("plank", kZero, Vec3(20, 1, 1)).Owner().SetRotation(Euler(0, 45, 0));
  CapsuleCollider& pole = Put<CapsuleCollider>("pole", {3, 4, 3}, 3.5F, 20.0F);  // 3.74 from the plank.
  Step();
  EXPECT_THAT(Seen(pole), IsEmpty());
  // The radius passes the distance of 3.74 and then shrinks to 0, without either object moving.
  pole.SetRadius(4);
  Step();
  pole.SetRadius(0);
  Step();
  EXPECT_THAT(Seen(pole), ElementsAre("+plank", "-plank"));
}

TEST_F(Triggers, TwoSolidsAndLayersThatDoNotMeetRaiseNothing) {
  const Layer apart("Token");
  Physics::SetLayersMeet(apart, LayerMask::All(), false);
  Collider& wall = Put<BoxCollider>("wall", kZero, kOne);
  wall.SetTrigger(false);
  Put<BoxCollider>("rock", kZero, kOne).SetTrigger(false);
  Object& ghost = Put<BoxCollider>("ghost", kZero, kOne).Owner();
  ghost.SetLayer(apart);
  Step();
  EXPECT_THAT(Seen(wall), IsEmpty());
  // Back on the default layer the ghost meets the wall it has been inside all along, and this
  // counts as an enter.
  ghost.SetLayer({});
  Step();
  EXPECT_THAT(Seen(wall), ElementsAre("+ghost"));
}

TEST_F(Triggers, AFastBulletNeverMissesAThinHitBox) {
  const Collider& target = Put<BoxCollider>("target", {0, 0, 12}, Vec3(1, 1, 0.5F));
  // Physics steps shorter and longer than a frame of 0.025 seconds are both tried.
  for (const float step : {0.02F, 0.04F}) {
    Clock::SetPhysicsStep(step);
    // Target and bullet overlap along only 0.7 of the way, but a frame covers 1.5. Shifting the
    // start by 0.13 moves the places where the bullet halts, so many of the runs have no halt
    // inside the target.
    for (float start = 0; start < 3; start += 0.13F) {
      Witness& bullet = Shoot({0.45F, 0, start});
      Step(15);
      EXPECT_THAT(Seen(target), ElementsAre("+bullet", "-bullet")) << step << " " << start;
      bullet.Owner().Destroy();
    }
  }
}

TEST_F(Triggers, ASpentBulletHitsOnlyTheNearerOfTwo) {
  // The far box is made first, so the order of creation cannot give the right answer by luck. Both
  // lie between 3 and 4.5, within a single stride of the bullet.
  const Collider& far = Put<BoxCollider>("far", {0, 0, 4.3F}, Vec3(0.3F));
  const Collider& near = Put<BoxCollider>("near", {0, 0, 3.5F}, Vec3(0.3F));
  Shoot(kZero).spent_by_a_hit = true;
  Step(10);
  EXPECT_THAT(Seen(near), ElementsAre("+bullet"));
  EXPECT_THAT(Seen(far), IsEmpty());
}

TEST_F(Triggers, BulletsHangWhileTimeStands) {
  Clock::SetScale(0);
  const Witness& bullet = Shoot(kZero);
  Step(5);
  EXPECT_EQ(bullet.Position(), kZero);
}

TEST_F(Triggers, QueriesSeeEachShapeWhereItStandsNow) {
  Collider& box = Put<BoxCollider>("box", {0, 0, 50}, Vec3(2));
  Collider& pole = Put<CapsuleCollider>("pole", {0, 0, 10}, 1.0F, 6.0F);
  Collider& ball = Put<SphereCollider>("ball", kZero, 1.0F);
  AddFloor(level, 300, -kUp * 8.0F);
  Step();
  // No step follows, so the queries have to find the box at 20 and not at 50.
  box.Owner().SetPosition({0, 0, 20});

  std::vector<float> distances;
  for (const RayHit& hit : Physics::CastRayThrough({kZero, kForward})) distances.push_back(hit.distance);
  // The faces are one before the centres at 10 and 20. The ball is left out because the ray starts
  // inside it.
  EXPECT_THAT(distances, ElementsAre(9, 19));
  EXPECT_FALSE(Physics::CastRay({kZero, kForward}, 8.9F));
  EXPECT_EQ(Physics::CastRay({kZero, kForward}, 5, LayerMask::All(), FromInside::kHit)->collider, &ball);
  EXPECT_THAT(Physics::CastRay({{0, 9, 10}, -kUp})->point, IsNear(Vec3(0, 3, 10), 1e-4F));
  // The mask lets the ray pass the pole and reach the floor, whose top is at y = -8.
  EXPECT_EQ(Physics::CastRay({{0, 9, 10}, -kUp}, 20, kFloor)->point.y, -8);
  // Pole and box are both 4 away from this centre, so 4.1 reaches them and 3.9 does not.
  EXPECT_THAT(Physics::OverlapSphere({0, 0, 15}, 4.1F), ElementsAre(&box, &pole));
  EXPECT_THAT(Physics::OverlapSphere({0, 0, 15}, 3.9F), IsEmpty());
  // Builds a filter that accepts a single collider, told by its address.
  const auto is = [](const Collider& one) { return [&one](const Collider& found) { return &found == &one; }; };
  EXPECT_TRUE(Physics::AnyInSphere({0, 0, 15}, 4.1F, LayerMask::All(), is(pole)));
  EXPECT_FALSE(Physics::AnyInSphere({0, 0, 15}, 4.1F, LayerMask::All(), is(ball))) << "out of reach";
  EXPECT_FALSE(Physics::AnyInSphere({0, 0, 15}, 3.9F, LayerMask::All(), is(box)));
}

}  // namespace
