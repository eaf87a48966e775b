/*
 * Animators, clip players, particles and paths are driven step by step on a bare model with two
 * limbs. The arm rests one unit up and the leg at the origin, and clips move them relative to that
 * rest, so expected positions are rest plus offset. Events are counted through handlers, and the
 * length and number of steps are chosen to fall on awkward moments, such as a frame longer than a
 * pass.
 */
#include "engine/animation/animator.h"
#include "engine/animation/bezier_path.h"
#include "engine/animation/clip_player.h"
#include "engine/animation/particles.h"
#include "engine/scene/clock.h"
#include "support/fixture.h"

namespace {

using namespace engine;
using support::IsNear;

// A single key at the start holds the limb at a constant offset for the whole loop, so a position
// tells which clip is in charge.
Clip Offset(const std::string& limb, float x, float seconds = 1) {
  return Clip::Loop(seconds).Move(limb, {{0, {x, 0, 0}}});
}

class Animation : public support::Fixture {
 protected:
  // Declared first, because the limbs below are created from it as members are initialised in
  // order.
  Object& model = Make([](Object&) {});
  Object& arm = model.AddChild("arm", kUp);
  Object& leg = model.AddChild("leg");
};

TEST_F(Animation, AnEventFiresOncePerPassAtAnyFrameRate) {
  int starts = 0;
  int blows = 0;
  int ends = 0;
  auto& animator = model.Add<Animator>(
      Repertoire().Otherwise(Clip::Loop(0.5F).Mark(0, "start").Mark(0.4F, "blow").Mark(1, "end"), {.speed = "aspd"}));
  animator.On("start", [&] { ++starts; });
  animator.On("blow", [&] { ++blows; });
  animator.On("end", [&] { ++ends; });
  // Five seconds of half-second passes give 10 at pace 1. At pace 8 a pass lasts 0.0625 seconds,
  // less than a frame of 0.1, so one frame has to report events of more than one pass.
  for (const auto& [frame_rate, pace] : {std::pair(10, 1), {40, 1}, {10, 8}}) {
    starts = blows = ends = 0;
    animator.SetFloat("aspd", pace);
    // Switching off and on starts the clip from its beginning, so that each round counts from
    // zero.
    animator.SetEnabled(false);
    animator.SetEnabled(true);
    Step(5 * frame_rate, 1.0F / frame_rate);
    // A tiny step past the five seconds, so that rounding cannot leave the last pass just short of
    // its end. It also enters the next pass, hence one more start than ends.
    Step(1, 0.001F);
    EXPECT_EQ(starts, 10 * pace + 1);
    EXPECT_EQ(blows, 10 * pace);
    EXPECT_EQ(ends, 10 * pace);
  }
}

TEST_F(Animation, ALaterLayerTakesOverItsLimbsWithAFadeAndGivesThemBack) {
  auto& animator = model.Add<Animator>(Repertoire()
                                           .Otherwise(Offset("leg", 1).Move("arm", {{0, kRight}}))
                                           .NextLayer()
                                           .When("shoot", 1, Offset("arm", 5), {.fade = 0.1F}));
  arm.SetLocalScale(2);
  Step();
  animator.SetBool("shoot", true);
  Step(2);
  // Half of the fade: x is midway between 1 from the lower layer and 5 from the upper one, and y
  // is the arm's own rest.
  EXPECT_THAT(arm.LocalPosition(), IsNear(Vec3(3, 1, 0), 0.01F));
  Step(3);
  EXPECT_EQ(arm.LocalPosition(), Vec3(5, 1, 0));
  EXPECT_EQ(leg.LocalPosition(), kRight);
  animator.SetBool("shoot", false);
  Step(5);
  EXPECT_EQ(arm.LocalPosition(), Vec3(1, 1, 0));
  // No clip touches the scale, so the value set before the first step has to survive.
  EXPECT_EQ(arm.LocalScale(), Vec3(2));
}

TEST_F(Animation, TriggeredAndWholeClipsFinishTheirPassAndThenTheLimbsRest) {
  int ends = 0;
  auto& animator = model.Add<Animator>(Repertoire()
                                           .When("state", 1, Offset("arm", 1).Mark(0.9F, "end"), {.whole = true})
                                           .OnTrigger("Play", Offset("arm", 1).Mark(0.9F, "end")));
  animator.On("end", [&] { ++ends; });
  animator.SetInt("state", 1);
  RunFor(1.2F);
  // The state is dropped at 1.2 seconds, inside the second pass. As the clip is `whole`, the pass
  // runs on and fires its mark at 1.9, after the one at 0.9.
  animator.SetInt("state", 0);
  RunFor(2);
  EXPECT_EQ(ends, 2);
  animator.SetTrigger("Play");
  RunFor(3);
  EXPECT_EQ(ends, 3);
  EXPECT_EQ(arm.LocalPosition(), kUp);
}

TEST_F(Animation, OnlyRealTimeClipsGoOnWhileTimeStandsAndAFinishedOneHoldsItsPose) {
  const SharedClip rise = Clip::Once(0.5F).Move("", {{0, kZero}, {1, kUp}});
  auto& gift = arm.Add<ClipPlayer>(rise);
  gift.real_time = true;
  leg.Add<ClipPlayer>(rise);
  Clock::SetScale(0);
  RunFor(1);
  // The arm's rest of one up plus the clip's one up. The clip has ended, yet its last pose stays.
  EXPECT_EQ(arm.LocalPosition(), kUp * 2.0F);
  EXPECT_FALSE(gift.IsPlaying());
  EXPECT_EQ(leg.LocalPosition(), kZero);
}

TEST_F(Animation, AnEventThatSwitchesTheAnimatorOffEndsThePass) {
  // The loop is so short that a step can contain several passes; the ones left after the
  // switch-off must not fire.
  auto& animator = model.Add<Animator>(Repertoire().Otherwise(Clip::Loop(0.01F).Mark(0.5F, "fall")));
  int falls = 0;
  animator.On("fall", [&] {
    ++falls;
    model.SetActive(false);
  });
  Step(3);
  EXPECT_EQ(falls, 1);
}

TEST_F(Animation, ParticlesLiveOnAfterAStopAndCountTheirChildren) {
  auto& burst = model.Add<Particles>(ParticleStyle{.burst = 7, .play_on_enable = false, .life = 0.2F});
  auto& smoke = arm.Add<Particles>(ParticleStyle{.rate = 20, .loop = true, .play_on_enable = false, .life = 1});
  EXPECT_FALSE(burst.IsAlive());
  // Draws from a copy, which shows the next value without using it up. The same value at the end
  // proves that the particles took nothing from the shared generator.
  const float draw = Random(Chance()).Value();
  burst.Play();
  Step();
  EXPECT_EQ(burst.Live().size(), 7U);
  RunFor(3);
  // Twenty a second, each living for one second, keep about twenty alive. Only the parent was told
  // to play, so its child was started with it.
  EXPECT_NEAR(smoke.Live().size(), 20, 4);
  burst.Stop();
  RunFor(0.5F);
  // The burst's own particles are long gone; the child's smoke is what keeps it alive, until its
  // last second is over.
  EXPECT_TRUE(burst.IsAlive());
  RunFor(1);
  EXPECT_FALSE(burst.IsAlive());
  EXPECT_TRUE(Particles::AllAlive().empty());
  EXPECT_EQ(Chance().Value(), draw);
}

TEST_F(Animation, APathIsEvenInSpeedAndStopsAtItsEnds) {
  // The control points are about 5, 27 and 70 units apart, so stepping the curve's raw parameter
  // would give uneven steps. They are relative to the arm, which is why the results lie one unit
  // up.
  const auto& path = arm.Add<BezierPath>(std::vector<Vec3>{kZero, {0, 0, 5}, {10, 0, 30}, {80, 0, 30}});
  for (int i = 0; i < 100; ++i) {
    const Vec3 step = path.PointAt((i + 1) / 100.0F) - path.PointAt(i / 100.0F);
    ASSERT_NEAR(Length(step), path.Length() / 100, 0.01);
    ASSERT_THAT(path.RotationAt((i + 0.5F) / 100) * kForward, IsNear(Normalized(step), 0.03F));
  }
  // Values outside 0 to 1 are held at the ends of the path.
  EXPECT_EQ(path.PointAt(-1), kUp);
  EXPECT_THAT(path.PointAt(2), IsNear(Vec3(80, 1, 30), 1e-4F));
  EXPECT_THAT(path.DirectionAt(1), IsNear(kRight, 1e-4F));
}

}  // namespace
