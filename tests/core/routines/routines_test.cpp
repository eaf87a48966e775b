/*
 * Runs timed routines on a bare component and compares what they did with exact expected
 * sequences. The callbacks append to one shared list, so a single comparison checks values, order
 * and number of calls together. Time moves only through Step and RunFor, which makes the frame
 * lengths part of each expectation. The last two tests need no engine objects and check easing
 * curves and text helpers directly.
 */
#include "core/routines/easings_helper.h"
#include "core/routines/extensions.h"
#include "core/routines/routine_template.h"
#include "engine/ui/canvas.h"
#include "engine/ui/ui_rect.h"
#include "support/fixture.h"

namespace game {
namespace {

namespace tween = RoutineTemplate;
using engine::Vec2;
using engine::Vec3;
using support::IsNear;
using testing::ElementsAre;
using testing::FloatNear;
using testing::Pointwise;

class Host : public engine::Component {};

class RoutinesTest : public support::Fixture {
 protected:
  // Routines are started on a component, so an empty one is enough to carry them.
  Host& host = Make([](engine::Object& object) { object.Add<Host>(); }).Require<Host>();
  std::vector<float> values;
  std::function<void(float)> record = [this](float value) { values.push_back(value); };
};

TEST_F(RoutinesTest, ATweenStartsAndEndsExactlyAndStandsWithGameTime) {
  // The start value is recorded at once, before any frame, and the final callback adds -1 after
  // the exact end value. The five-second frame at time scale 0 only repeats the 5 already reached.
  tween::LerpRoutine(host, 1, 0.0F, 10.0F, record, [&] { values.push_back(-1); });
  Step(2, 0.25F);
  engine::Clock::SetScale(0);
  Step(1, 5);
  engine::Clock::SetScale(1);
  Step(4, 0.25F);
  EXPECT_THAT(values, ElementsAre(0, 2.5F, 5, 5, 7.5F, 10, -1));
}

TEST_F(RoutinesTest, ARepeatingPingPongWaitsItsDelayOnce) {
  tween::LerpRoutine(host, 1, record, {},
                     {.invokeOnceBeforeDelay = true, .delay = 1, .pingPong = true, .repeat = true});
  // The first 0 comes before the delay. One frame then passes in silence, and the second ends the
  // delay with another 0. After the way back the round ends on 0 and the next begins on 0 without
  // waiting again, hence the later pair.
  Step(8, 0.5F);
  EXPECT_THAT(values, ElementsAre(0, 0, 0.5F, 1, 0.5F, 0, 0, 0.5F));
}

TEST_F(RoutinesTest, TheCountedRepeatWaitsFirstAndTheEndlessOneActsFirst) {
  const auto stamp = [&](int) { record(static_cast<float>(engine::Clock::Now())); };
  tween::RepeatRoutine(host, 2, 1.0F, stamp, [&] { record(-1); });
  Step(3, 1);
  // The clock stands at 3 here, and the endless form stamps it at once, then 4 a second later.
  // After Stop the next second adds nothing.
  const RoutineItem endless = tween::RepeatRoutine(host, 1.0F, stamp);
  Step(1, 1);
  endless.Stop();
  Step(1, 1);
  EXPECT_THAT(values, ElementsAre(1, 2, -1, 3, 4));
  EXPECT_THROW(tween::WaitAndDoRoutine(host, 1, {}), std::invalid_argument);
}

TEST_F(RoutinesTest, AChainRunsEachLinkAfterItsOwnWaitUnlessItIsStopped) {
  for (const bool stopped : {false, true}) {
    const double start = engine::Clock::Now();
    const auto stamp = [&] { record(static_cast<float>(engine::Clock::Now() - start)); };
    const auto head = tween::Chain(host, true, tween::WaitAndDo(1, stamp));
    head->Then(tween::WaitAndDoRoutine(host, 0.5F, stamp))->Then(tween::DoAfterNextFrameRoutine(host, stamp));
    // Stopping the head does not take back its own action, which still comes at 1.0, but the two
    // links behind it no longer run. That is why the second round adds one value and not three.
    if (stopped) head->Stop();
    Step(60, 0.05F);
  }
  EXPECT_THAT(values, Pointwise(FloatNear(1e-4F), {1.0F, 1.5F, 1.55F, 1.0F}));
}

TEST_F(RoutinesTest, ATweenWritesOnlyItsAxes) {
  tween::ScaleTo(host, host.Owner(), Vec3(3), 1, tween::Axis::XZ);
  tween::MoveTo(host, host.Owner(), Vec3(4), 1, tween::Space::World, tween::Axis::Y);
  tween::Rotate(host, host.Owner(), {0, 90, 0}, 1);
  // Set after the tweens have begun: the 7 on Y must outlive a scale tween limited to X and Z.
  host.Owner().SetLocalScale({1, 7, 1});
  RunFor(1.1F);
  EXPECT_THAT(host.Owner().LocalScale(), IsNear(Vec3(3, 7, 3), 1e-5F));
  EXPECT_THAT(host.Position(), IsNear(Vec3(0, 4, 0), 1e-5F));
  EXPECT_THAT(host.Owner().Forward(), IsNear(engine::kRight, 1e-4F));
}

TEST_F(RoutinesTest, AScreenPointBecomesTheAnchoredPositionThatLiesThere) {
  auto& rect = engine::UiRect::Create(engine::Canvas::Create(host.Owner(), "canvas").Owner(), "element",
                                      engine::Placement::At(engine::anchor::kTopRight, {}, {100, 100}));
  Step();
  rect.SetAnchoredPosition(CanvasExtensions::ScreenPointToAnchoredPosition(rect, {100, 300}));
  EXPECT_THAT(rect.Position(), IsNear(Vec3(100, 300, 0), 0.01F));
}

TEST(Easings, RunFromZeroToOneThroughTheirKnownValues) {
  using EasingsHelper::EaseType;
  // The position in this list is the number of the EaseType, so the order must follow the enum. A
  // value may leave the range from 0 to 1, as the negative last one does.
  const std::vector<float> at_a_third{0.33333F, 0.25F,  0.03704F, 0.7037F, 0.86831F,
                                      0.84028F, 0.924F, 0.00171F, 0.9558F, -0.08901F};
  for (int kind = 0; kind < std::ssize(at_a_third); ++kind) {
    EXPECT_NEAR(EasingsHelper::EaseValue(0, EaseType{kind}), 0, 0.001F) << kind;
    EXPECT_NEAR(EasingsHelper::EaseValue(1 / 3.0F, EaseType{kind}), at_a_third[kind], 0.0005F) << kind;
    EXPECT_NEAR(EasingsHelper::EaseValue(1, EaseType{kind}), 1, 0.001F) << kind;
  }
}

TEST(Extensions, WriteAndReadTexts) {
  using namespace std::chrono_literals;
  EXPECT_EQ(Extensions::FormatedDateTime(65s), "1:05");
  EXPECT_EQ(Extensions::FormatedDateTime(26h + 3min + 4s, "-"), "1-2-03-04");
  EXPECT_EQ(Extensions::InSeconds({}), 62135596800);
  // Remove takes out one occurrence only, so one "big" is left to be capitalised.
  EXPECT_EQ(Extensions::UppercaseWords(Extensions::Remove("a big big farm", "big ")), "A Big Farm");
  // The last digit picks the form, except that 111 takes "many" because it ends in 11.
  for (const auto& [number, text] : {std::pair{21, "21 one"}, {23, "23 few"}, {111, "111 many"}, {20, "20 many"}}) {
    EXPECT_EQ(Extensions::DeclOfNum(number, "one", "few", "many"), text);
  }
  EXPECT_EQ(StringEx::ToColor("#FF000080"), (engine::Color{1, 0, 0, 128 / 255.0F}));
  EXPECT_EQ(StringEx::ToColor("00FF00"), (engine::Color{0, 1, 0, 1}));
  EXPECT_EQ(DebugTools::ItemsToString(std::vector{"a", "b"}, "Seen", DebugTools::OwnText(), ", "), "Seen\n0: a, 1: b");
}

}  // namespace
}  // namespace game
