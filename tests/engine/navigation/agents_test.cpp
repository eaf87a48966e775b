/*
 * Runs walking agents through small levels and judges where they end up, how fast they move and
 * what they say of their paths. Each test starts from a level with a large floor and a separate
 * island, then puts in agents and walls and steps the engine. Walls are added or changed while
 * agents are under way, so paths have to follow the scene without a new destination being set. The
 * last tests feed in values that are not finite and compare two seeded runs exactly.
 */
#include <limits>

#include "../physics/scenery.h"
#include "engine/navigation/agent.h"
#include "engine/scene/clock.h"

namespace {

using namespace scenery;
using support::IsNear;

// The main floor ends at x = 50 and the island starts at x = 390, so no path joins them.
constexpr Vec3 kIsland{400, 0, 0};

class Agents : public support::Fixture {
 protected:
  static Object& MakeLevel() {
    return Make([](Object& root) {
      root.Add<NavigationArea>(kFloor);
      AddFloor(root);
      AddFloor(root, 20, kIsland);
    });
  }

  Agent& Put(Vec3 position, float speed = 7) {
    Agent& agent = level->AddChild("agent", position).Add<Agent>();
    agent.SetSpeed(speed);
    return agent;
  }

  // The wall runs along z = 0 and stands on the floor, from y = 0 to 2.8.
  Object& AddWall(float from_x, float to_x) {
    return AddBox(*level, {(from_x + to_x) / 2, 1.4F, 0}, {to_x - from_x, 2.8F, 0.3F});
  }

  /// A hundred of them, south of a wall with a gap 5 wide, each sent to a place of its own in the north.
  std::vector<Agent*> MakeThrong() {
    AddWall(-50, -2.5F);
    AddWall(2.5F, 50);
    std::vector<Agent*> throng;
    for (int i = 0; i < 100; ++i) {
      throng.push_back(&Put({Chance().Range(-20.0F, 20.0F), 0, Chance().Range(-30.0F, -10.0F)}));
      // Destinations form a grid 3 apart: agent 0 goes to (-15, 0, 45) and agent 99 to (12, 0,
      // 18).
      throng.back()->SetDestination({i % 10 * 3 - 15, 0, 45 - i / 10 * 3});
    }
    return throng;
  }

  Object* level = &MakeLevel();
};

TEST_F(Agents, WalkAtTheirSpeedFaceTheirWayAndStopShort) {
  Agent& agent = Put(kZero);
  agent.stopping_distance = 2;
  agent.SetDestination({20, 0, 0});
  RunFor(1);
  EXPECT_THAT(agent.Velocity(), IsNear(Vec3(7, 0, 0), 0.01F));
  EXPECT_THAT(agent.Owner().Forward(), IsNear(kRight, 0.01F));
  RunFor(3);
  // 20 less the stopping distance of 2; at speed 7 the way takes under 3 of the 4 seconds.
  EXPECT_THAT(agent.Position(), IsNear(Vec3(18, 0, 0), 0.1F));
  EXPECT_EQ(agent.Velocity(), kZero);
}

TEST_F(Agents, AHundredPassAGapWithoutSticking) {
  const std::vector<Agent*> throng = MakeThrong();
  RunFor(30);
  // 1.5 is half the grid spacing, so an agent this close has its own place and not a neighbour's.
  for (const Agent* agent : throng) EXPECT_LT(Distance(agent->Position(), agent->Destination()), 1.5F);
}

TEST_F(Agents, TwoWhoMeetHeadOnPassEachOther) {
  Agent& one = Put({-10, 0, 5});
  Agent& other = Put({10, 0, 5});
  one.SetDestination(other.Position());
  other.SetDestination(one.Position());
  for (int frame = 0; frame < 160; ++frame) {
    Step();
    // Checked after each frame, since two agents that walked through each other would still
    // arrive.
    ASSERT_GT(Distance(one.Position(), other.Position()), 1);
  }
  EXPECT_THAT(one.Position(), IsNear(Vec3(10, 0, 5), 0.1F));
}

TEST_F(Agents, TwoSqueezePastEachOtherInAnAlley) {
  // The inner faces lie at z = -1.3 and 1.3, which leaves an alley 2.6 wide and 12 long.
  for (const float side : {-1.0F, 1.0F}) AddBox(*level, {0, 1, side * 11.3F}, {12, 2, 20});
  Agent& one = Put({-5, 0, 0});
  Agent& other = Put({5, 0, 0});
  one.SetDestination({12, 0, 0});
  other.SetDestination({-12, 0, 0});
  // The straight way is 17 long, so a path under 18 must lead through the alley and not round the
  // blocks.
  ASSERT_LT(one.RemainingDistance(), 18);
  RunFor(4);
  EXPECT_THAT(one.Position(), IsNear(one.Destination(), 0.1F));
  EXPECT_THAT(other.Position(), IsNear(other.Destination(), 0.1F));
}

TEST_F(Agents, SentToTheirOwnPositionStandStillInACrowd) {
  const std::vector<Agent*> throng = MakeThrong();
  // This spot lies right before the gap, in the way of the throng.
  Agent& stander = Put({0, 0, -5});
  stander.SetDestination({0, 0, 30});
  Step(10);
  stander.Stop();
  const Vec3 post = stander.Position();
  // The step is in the loop's increment, so the first check comes straight after Stop, before
  // another frame has run.
  for (int frame = 0; frame < 200; ++frame, Step()) ASSERT_EQ(stander.Velocity(), kZero);
  EXPECT_THAT(stander.Position(), IsNear(post, 0.01F));
}

TEST_F(Agents, AWallThatAppearsReroutesThemAndOneThatGoesOpensTheWay) {
  const Vec3 goal{0, 0, 20};
  Agent& agent = Put({0, 0, -20});
  agent.SetDestination(goal);
  Step(10);
  AddWall(-50, 30);
  Step();
  // The way now leads round the wall's end at x = 30: about 35 to get there and 36 on to the goal,
  // against some 38 straight ahead.
  EXPECT_GT(agent.RemainingDistance(), 65);

  // This closes the last opening, so the agent can only wait close to the south side of the wall.
  Object& gate = AddWall(30, 50);
  RunFor(5);
  EXPECT_FALSE(agent.CanReach(goal));
  EXPECT_LT(agent.Position().z, 0);
  EXPECT_GT(agent.Position().z, -2);

  // The gate stays where it is and merely stops blocking. No destination is set again: the agent
  // must find the new way by itself.
  gate.Require<Collider>().SetBlocksNavigation(false);
  RunFor(12);
  EXPECT_THAT(agent.Position(), IsNear(goal, 0.1F));
}

TEST_F(Agents, FollowAMovingTargetRoundAWall) {
  AddWall(-20, 20);
  Agent& agent = Put({0, 0, -10});
  Vec3 target{0, 0, -5};
  for (const Vec3& corner : {Vec3(25, 0, -5), {25, 0, 5}, {-18, 0, 5}}) {
    // The target moves 0.4 a frame, faster than the agent, and the loop ends only once it equals
    // the corner exactly, so MoveTowards must land on it.
    for (; target != corner; Step()) agent.SetDestination(target = MoveTowards(target, corner, 0.4F));
  }
  EXPECT_TRUE(RunUntil([&] { return Distance(agent.Position(), target) < 0.5F; }, 8));
}

TEST_F(Agents, KnowTheirPathWithoutMovingAndThatAnotherIslandIsOutOfReach) {
  AddBox(*level, {20, 2, 0}, Vec3(4));
  // With a negative speed the agent plans its path but stays put.
  Agent& agent = Put(kZero, -3);
  agent.SetDestination({30, 0, 0});
  RunFor(0.2F);
  EXPECT_EQ(agent.Position(), kZero);
  // The box covers z from -2 to 2 across the straight line of 30, and the detour round it adds a
  // little.
  EXPECT_NEAR(agent.RemainingDistance(), 31, 1);
  EXPECT_THAT(agent.PathEnd(), IsNear(Vec3(30, 0, 0), 0.01F));
  // This point is at the foot of the box itself, yet it counts as reachable.
  EXPECT_TRUE(agent.CanReach({20, 0, 0}));

  agent.SetDestination(kIsland);
  EXPECT_FALSE(agent.CanReach(kIsland));
  // The path ends about 1 short of the floor's edge at x = 50, the margin agents keep from edges.
  EXPECT_NEAR(agent.PathEnd().x, 49, 0.6);
  agent.Owner().SetPosition(kIsland + Vec3(14, 3, 0));
  Step();
  // The agent was put 3 up and 4 beyond the island's edge at x = 410, and is brought to the
  // nearest ground it can stand on.
  EXPECT_THAT(agent.Position(), IsNear(kIsland + Vec3(9, 0, 0), 0.6F));
  EXPECT_TRUE(agent.CanReach(kIsland));
}

TEST_F(Agents, TheTriangulationCoversTheGround) {
  const auto [vertices, indices] = Navigation::Triangulate();
  float area = 0;
  for (std::size_t i = 0; i < indices.size(); i += 3) {
    const Vec3 corner = vertices[indices[i]];
    // The cross product of two sides is twice the triangle's area.
    area += Length(glm::cross(vertices[indices[i + 1]] - corner, vertices[indices[i + 2]] - corner)) / 2;
  }
  // A margin of 1 on every side turns the floors of 100 and 20 into 98 and 18.
  EXPECT_NEAR(area, 98 * 98 + 18 * 18, 150);
}

TEST_F(Agents, SurviveNonsenseAndTheLossOfTheirLevel) {
  const Vec3 nan(std::numeric_limits<float>::quiet_NaN());
  Agent& agent = Put(kZero);
  Put(kZero).Owner().SetLocalScale(0);
  Step();
  agent.SetDestination(nan);
  agent.SetDestination(Vec3(1e30F));
  agent.SetSpeed(nan.x);
  agent.Owner().SetPosition(nan);
  Step(3);
  EXPECT_TRUE(IsFinite(agent.Position()));
  // Taken out of the level first, the agent outlives it and can still be asked below.
  agent.Owner().Detach();
  level->Destroy();
  Step(3);
  EXPECT_EQ(agent.RemainingDistance(), 0);
}

TEST_F(Agents, TwoRunsOfOneSeedAgreeAfterEveryFrame) {
  const auto run = [this] {
    RestartEngine();
    // The seed is set before MakeThrong and the forces draw from Chance, and the level is built
    // anew, so both runs begin alike whichever is evaluated first.
    Chance() = Random(7);
    level = &MakeLevel();
    MakeThrong();
    for (int i = 0; i < 10; ++i) {
      for (Body* part : AddRagdoll(*level, {i * 0.8F, i, -8})) part->AddForce(Chance().InsideUnitSphere() * 400.0F);
    }
    std::vector<Vec3> positions;
    for (int frame = 0; frame < 160; ++frame, Step()) {
      // Taking every component in the tree covers the agents as well as the ragdolls' parts, and
      // their order has to match too.
      for (const Component* component : level->GetAllInTree<Component>()) positions.push_back(component->Position());
    }
    return positions;
  };
  EXPECT_TRUE(run() == run());
}

}  // namespace
