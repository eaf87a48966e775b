/*
 * Checks when objects, components, scenes, events and routines come to life, run and end. Most
 * tests spawn probes that write each hook into one shared journal, advance time with Step or
 * RunFor, and compare the journal with the expected order. Actions attached to a probe run in the
 * middle of a hook, which is how the tests spawn, destroy, throw or stop things while the engine
 * is at work.
 */
#include <map>

#include "engine/scene/clock.h"
#include "engine/scene/scenes.h"
#include "support/fixture.h"

namespace engine {
namespace {

using support::IsNear;
using testing::Contains;
using testing::ElementsAre;
using testing::IsEmpty;
using testing::Not;

/// Writes each of its hooks into a journal as "name hook", and runs whatever the test has attached to that hook.
class Probe : public Component {
 public:
  explicit Probe(std::vector<std::string>& journal, HookOrder order = {}) : journal_(journal), order_(order) {}

  std::map<std::string, std::function<void()>> on;

  // The entry is written before the attached action runs, so whatever that action causes is
  // journalled after it. The lookup by contains keeps on[what] from inserting an empty function,
  // whose call would throw. Any text will do as a key, so a routine's "2" can trigger an action
  // just as a hook does.
  void Note(const std::string& what) {
    journal_.push_back(Owner().Name() + " " + what);
    if (on.contains(what)) on[what]();
  }
  void Hear() { Note("heard"); }

 private:
  HookOrder Order() const override { return order_; }
  void WhenCreated() override { Note("created"); }
  void WhenEnabled() override { Note("enabled"); }
  void WhenStarted() override { Note("started"); }
  void EachPhysicsStep() override { Note("step"); }
  void EachFrame() override { Note("frame"); }
  void EachLateFrame() override { Note("late"); }
  void WhenDisabled() override { Note("disabled"); }
  void WhenDestroyed() override { Note("destroyed"); }

  std::vector<std::string>& journal_;
  HookOrder order_;
};

class SceneTest : public support::Fixture {
 protected:
  Probe& MakeProbe(const std::string& name) {
    return Template<Probe>(name, [&](Object& object) { object.Add<Probe>(journal); }).Spawn();
  }
  // Leaves the journal empty, so the next expectation sees only what happened since.
  std::vector<std::string> TakeJournal() { return std::exchange(journal, {}); }

  std::vector<std::string> journal;
};

TEST_F(SceneTest, ALoadAndAFrameRunTheHooksInOrder) {
  Scenes::Register("Field", [&](Object& root) {
    root.AddChild("hero").Add<Probe>(journal);
    // The lower start order puts the camera before the hero in start, step and frame, and the
    // higher late order puts it behind. Creation and enabling still follow the order in which the
    // children were added.
    root.AddChild("camera").Add<Probe>(journal, HookOrder{.start = -1, .late = 1});
  });
  Scenes::OnLoaded().Add([&](const std::string& name) { journal.push_back(name + " loaded"); });
  Scenes::Load("Field");
  // Load only files a request; the scene is built in the next Step.
  EXPECT_THAT(journal, IsEmpty());
  Step();
  EXPECT_THAT(TakeJournal(), ElementsAre("hero created", "camera created", "hero enabled", "camera enabled",
                                         "Field loaded", "camera started", "hero started", "camera step", "hero step",
                                         "camera frame", "hero frame", "hero late", "camera late"));

  Scenes::Unload("Field");
  Scenes::Load("Field");
  Step();
  // The first five entries suffice: both old probes are disabled before either is destroyed, and
  // both are gone before the new hero is created.
  journal.resize(5);
  EXPECT_THAT(journal,
              ElementsAre("hero disabled", "camera disabled", "hero destroyed", "camera destroyed", "hero created"));
}

TEST_F(SceneTest, CreationAndStartWaitForAnInactiveObject) {
  Object& object = Make([&](Object& made) {
    // Switched off before the probe is added, so that its creation hook is held back too.
    made.SetActive(false);
    made.Add<Probe>(journal);
  });
  Step();
  EXPECT_THAT(journal, IsEmpty());
  object.SetActive(true);
  object.SetActive(false);
  Step();
  EXPECT_THAT(TakeJournal(), ElementsAre("Object created", "Object enabled", "Object disabled"));
  // Creation is not repeated on later activations, and the start waits for the first frame that
  // finds the object active.
  for (const bool active : {true, false, true}) object.SetActive(active);
  Step();
  EXPECT_THAT(journal, ElementsAre("Object enabled", "Object disabled", "Object enabled", "Object started",
                                   "Object step", "Object frame", "Object late"));
}

TEST_F(SceneTest, HooksMaySpawnAndDestroy) {
  Probe& parent = MakeProbe("parent");
  const Ref<Probe> victim = MakeProbe("victim");
  // Runs while parent and victim die in the same frame. The last probe found is the child spawned
  // in the frame hook, so it is doomed during the clean-up itself and still has to be gone by the
  // end of the one Step.
  parent.on["destroyed"] = [&] {
    EXPECT_TRUE(victim) << "what dies together can still be reached";
    Scenes::FindAll<Probe>().back()->Owner().Destroy();
  };
  parent.on["frame"] = [&] {
    parent.Owner().Destroy();
    victim->Owner().Destroy();
    // Destroy only marks the object; it still gets its late hook in this frame, hence "victim
    // late" below.
    EXPECT_TRUE(victim->Owner().IsDoomed());
    MakeProbe("child");
  };
  Step();
  EXPECT_THAT(journal, testing::IsSupersetOf({"victim late", "child started", "child destroyed"}));
  EXPECT_EQ(Scenes::ObjectCount(), 0);
}

TEST_F(SceneTest, AStaleHandleStaysEmptyWhenItsSlotIsReused) {
  const Ref<Probe> old = MakeProbe("old");
  old->Owner().Destroy(1);
  RunFor(0.975F);
  EXPECT_TRUE(old);
  Step();
  // Several newcomers make it likely that the freed slot is taken again; the old handle must not
  // lead to any of them.
  for (int i = 0; i < 4; ++i) MakeProbe("new");
  EXPECT_FALSE(old);
  EXPECT_THROW(old->Hear(), std::logic_error);
}

TEST_F(SceneTest, AComponentIsRemovedAlone) {
  const Ref<Probe> probe = MakeProbe("a");
  const Ref<Object> object = probe->Owner();
  probe->Remove();
  Step();
  EXPECT_FALSE(probe);
  EXPECT_TRUE(object->IsActive());
  EXPECT_EQ(journal.back(), "a destroyed");
}

TEST_F(SceneTest, AnExceptionEndsOneHookAndNamesItsObject) {
  MakeProbe("faulty").on["frame"] = [] { throw std::runtime_error("broken"); };
  MakeProbe("sound");
  Step();
  EXPECT_THAT(TakeErrors(), ElementsAre("faulty: broken"));
  // The exception costs the probe the rest of that one hook: its own late hook and the other
  // probe's frame still run.
  EXPECT_THAT(journal, testing::IsSupersetOf({"sound frame", "faulty late"}));
}

TEST_F(SceneTest, ALeavingSceneTakesAlongWhatItStillSpawns) {
  for (const char* name : {"Main", "Level"}) {
    Scenes::Register(name, [](Object&) {});
    Scenes::Load(name);
  }
  Scenes::SetActive("Level");
  Step();
  // The change of active scene waits for the next Step, so the straggler is still spawned into
  // Level and goes down with it.
  Scenes::SetActive("Main");
  Scenes::Unload("Level");
  const Ref<Probe> straggler = MakeProbe("straggler");
  Step();
  EXPECT_FALSE(straggler);
  EXPECT_EQ(MakeProbe("next").Owner().Parent(), Scenes::Root("Main"));
}

TEST_F(SceneTest, ATemplateIsReadWithoutRunningAHook) {
  const Template<Probe> model("model", [&](Object& object) { object.Add<Probe>(journal).on["marked"] = [] {}; });
  EXPECT_TRUE(model.Peek().on.contains("marked"));
  EXPECT_THAT(journal, IsEmpty());
  EXPECT_EQ(Scenes::ObjectCount(), 0);
}

TEST_F(SceneTest, PosesComposeAndSurviveAChangeOfParent) {
  // The child's (0, 0, 1) is scaled to (0, 0, 2), turned to (2, 0, 0) and moved to (3, 0, 0).
  Object& parent = Make([](Object& made) { made.SetLocal({{1, 0, 0}, Euler(0, 90, 0), Vec3(2)}); });
  Object& child = parent.AddChild("child", {0, 0, 1});
  EXPECT_THAT(child.Position(), IsNear(Vec3(3, 0, 0), 1e-5F));
  parent.SetLocalPosition({2, 0, 0});
  child.Detach();
  // The child was detached with its world pose kept, so flattening the former parent no longer
  // touches it. Taking it back under a scale of zero has no exact inverse, and the position must
  // still come out finite.
  parent.SetLocalScale(0);
  EXPECT_THAT(child.Position(), IsNear(Vec3(4, 0, 0), 1e-5F));
  EXPECT_THAT(child.LocalScale(), IsNear(Vec3(2), 1e-5F));
  child.SetParent(parent);
  EXPECT_TRUE(IsFinite(child.Position()));
}

TEST_F(SceneTest, StoppedTimeHasFramesButNoSteps) {
  MakeProbe("a");
  RunFor(1);
  // Fifty steps in one second make a physics step 0.02 seconds long.
  EXPECT_EQ(std::ranges::count(TakeJournal(), "a step"), 50);
  Clock::SetScale(0);
  Step();
  EXPECT_THAT(journal, ElementsAre("a frame", "a late"));
  EXPECT_EQ(Clock::Delta(), 0);
}

TEST_F(SceneTest, AnEventCallsASnapshotOfItsLivingListeners) {
  Event<> event;
  Probe& mortal = MakeProbe("mortal");
  Probe& first = MakeProbe("first");
  Probe& second = MakeProbe("second");
  for (Probe* probe : {&mortal, &first, &first, &second, &second}) event.Add(probe, &Probe::Hear);
  // Takes away one of the two registrations, so second is heard once.
  event.Remove(&second, &Probe::Hear);
  // Each call removes one registration of first and dooms second, yet the round in progress still
  // reaches both. Mortal is already gone when the event is raised and is passed over.
  first.on["heard"] = [&] {
    event.Remove(&first, &Probe::Hear);
    second.Owner().Destroy();
  };
  mortal.Owner().Destroy();
  Step();
  TakeJournal();
  event.Raise();
  EXPECT_THAT(journal, ElementsAre("first heard", "first heard", "second heard"));
  Step();
  EXPECT_FALSE(event.HasListeners());
}

// Waits after each note, the last included: with an interval of 1 the notes fall at 0, 1 and 2
// seconds and the routine ends at 3. The handle is taken by value, since a reference could dangle
// once the routine is suspended.
Routine Count(Ref<Probe> probe, float interval) {
  for (int i = 1; i <= 3; ++i) {
    probe->Note(std::to_string(i));
    co_await Seconds{interval};
  }
}

Routine Follow(Ref<Probe> probe) {
  const RoutineHandle leader = probe->StartRoutine(Count(probe, 1));
  co_await EndOf{leader};
  probe->Note("followed");
  co_await RealSeconds{1};
  throw std::runtime_error("late failure");
}

TEST_F(SceneTest, RoutinesWaitForGameTimeRealTimeAndEachOther) {
  Probe& probe = MakeProbe("a");
  const RoutineHandle handle = probe.StartRoutine(Follow(probe));
  // StartRoutine runs the routine up to its first wait before it returns.
  EXPECT_EQ(journal.back(), "a 1");
  RunFor(2.975F);
  EXPECT_THAT(journal, Not(Contains("a followed")));
  Step();
  EXPECT_THAT(journal, Contains("a followed"));
  Clock::SetScale(0);
  // Game time stands still here, so only the wait for real time can run out and let the routine
  // reach its exception.
  RunFor(1);
  EXPECT_THAT(TakeErrors(), ElementsAre("a: late failure"));
  EXPECT_TRUE(handle.IsSet());
  EXPECT_FALSE(handle.IsRunning());
}

TEST_F(SceneTest, ARoutineCanEndItselfInEveryWay) {
  RoutineHandle handle;
  // Each way is called from inside the very routine it ends. The handle is captured by reference
  // because every round assigns it anew, and the action hangs on "2" because "1" is noted before
  // StartRoutine has returned the handle.
  const std::vector<std::function<void(Probe&)>> ways{
      [&](Probe&) { handle.Stop(); },
      [](Probe& probe) { probe.StopAllRoutines(); },
      [](Probe& probe) { probe.Owner().Destroy(); },
      [](Probe& probe) {
        // Switching off ends the routine for good; switching on again does not revive it.
        probe.SetActive(false);
        probe.SetActive(true);
      },
  };
  for (const auto& way : ways) {
    Probe& probe = MakeProbe("a");
    probe.on["2"] = [&] { way(probe); };
    handle = probe.StartRoutine(Count(probe, 0));
    Step(5);
    EXPECT_THAT(TakeJournal(), testing::AllOf(Contains("a 2"), Not(Contains("a 3"))));
    EXPECT_FALSE(handle.IsRunning());
  }
}

TEST_F(SceneTest, TimedCallsOutliveDeactivationButNotTheirScene) {
  Scenes::Register("Level", [&](Object& root) { root.AddChild("a").Add<Probe>(journal); });
  Scenes::Load("Level");
  Step();
  Probe& probe = *Scenes::FindAll<Probe>().front();
  probe.SetActive(false);
  // An inactive component refuses routines and returns an unset handle, but still accepts timed
  // calls.
  EXPECT_FALSE(probe.StartRoutine(Count(probe, 1)).IsSet());
  probe.CallLater(1, [&] { probe.Note("called"); });
  probe.CallLater(2, [&] { probe.Note("called again"); });
  RunFor(1);
  EXPECT_EQ(journal.back(), "a called");

  probe.SetActive(true);
  const RoutineHandle handle = probe.StartRoutine(Count(probe, 1));
  // The second call is still due at 2 seconds and the routine is under way; the unloading must
  // silence both.
  Scenes::Unload("Level");
  RunFor(3);
  EXPECT_EQ(journal.back(), "a destroyed");
  EXPECT_FALSE(handle.IsRunning());
}

}  // namespace
}  // namespace engine
