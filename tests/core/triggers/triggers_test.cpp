/*
 * Checks trigger components by what they set off. Most tests hang bells on a trigger, each adding
 * its letter to one shared string, so the string shows which elements acted, in which order and
 * how often. The others look directly at the input, a collider or particles after each activation.
 */
#include "core/input/input_controller.h"
#include "core/level/layers.h"
#include "core/triggers/activators.h"
#include "core/triggers/effects.h"
#include "core/triggers/relays.h"
#include "core/triggers/switches.h"
#include "engine/animation/particles.h"
#include "engine/graphics/camera.h"
#include "engine/physics/collider.h"
#include "engine/ui/joystick.h"
#include "support/game/game_fixture.h"

namespace game {
namespace {

using engine::Object;

// Adds its letter when it acts. It holds only a reference to the string, which must therefore
// outlive it; the fixture owns both.
class Bell : public TriggerElement {
 public:
  Bell(std::string& heard, char note) : heard_(heard), note_(note) {}

 private:
  void Act() override { heard_ += note_; }

  std::string& heard_;
  char note_;
};

class TriggersTest : public support::GameFixture {
 protected:
  template <class T>
  static T& Add() {
    return Make([](Object&) {}).template Add<T>();
  }
  Bell& Ring(char note) {
    return Make([](Object&) {}).Add<Bell>(heard, note);
  }

  std::string heard;
};

TEST_F(TriggersTest, ATimerCarriesItsRemainderIntoAQueue) {
  auto& queue = Add<TriggerQuenue>();
  // Activating an empty queue must do no harm and must not use up a turn: the first bell heard
  // later is still 'a'.
  queue.Activate();
  EXPECT_TRUE(queue.Activated());
  queue.Elements = {Ring('a'), Ring('b')};
  Add<TriggerTimerActivator>().Elements = {queue};
  // One frame of 2.5 seconds rings only once, but the time left over is carried on. The next 0.6
  // seconds therefore ring twice, and the queue starts again at 'a' after 'b'.
  Step(1, 2.5F);
  EXPECT_EQ(heard, "a");
  RunFor(0.6F);
  EXPECT_EQ(heard, "aba");
}

TEST_F(TriggersTest, TheDelaysOfASequenceAddUp) {
  auto& sequence = Add<TriggerSequence>();
  sequence.Triggers = {{Ring('a'), 1}, {Ring('b'), 0}, {Ring('c'), 2}};
  sequence.Activate();
  RunFor(1);
  EXPECT_EQ(heard, "a");
  // The delay of 0 still puts 'b' after 'a' and not beside it, so 'c' comes one frame later than
  // the sum of 1, 0 and 2 seconds.
  RunFor(2);
  EXPECT_EQ(heard, "ab");
  Step();
  EXPECT_EQ(heard, "abc");
}

TEST_F(TriggersTest, AZoneFiresOnceForItsLayersAndThenWaitsForATapOnIt) {
  BootBare();
  auto& target = Add<TriggerLevel>();
  target.Owner().SetPosition({-8, 1, 4});
  target.Owner().Add<engine::SphereCollider>(1.5F);
  target.LayerMask = engine::LayerMask::All();
  target.ActivateElements = {Ring('a')};
  target.Elements = {Ring('b')};
  auto& zone = Add<TriggerZoneActivator>();
  zone.Owner().SetPosition({-6, 0, 0});
  engine::AddTrigger<engine::SphereCollider>(zone.Owner(), 1.5F);
  zone.Layers = layers::kPlayer;
  zone.Elements = {target};
  RunFor(0.2F);
  EXPECT_EQ(heard, "");
  // The player goes in, out and in again, yet 'a' is expected only once.
  for (const float x : {-6.0F, 0.0F, -6.0F}) ASSERT_TRUE(WalkTo({x, 0, 0}));
  RunFor(2);

  const auto tap = [&](engine::Vec3 point) { Tap(engine::Camera::Main()->WorldToScreen(point)); };
  // A tap beside the target must do nothing. Of the two taps on it below, only the first may ring
  // 'b'.
  tap({-8, 0, -5});
  EXPECT_EQ(heard, "a");
  tap(target.Position());
  tap(target.Position());
  EXPECT_EQ(heard, "ab");
}

TEST_F(TriggersTest, SwitchesFlipTheInputAndBack) {
  BootBare();
  auto& input = Add<TriggerInputSwitch>();
  auto& stick = Add<TriggerJoystickInputSwitch>();
  // The first activation turns the input off, the second on again.
  for (const bool free : {false, true}) {
    input.Activate();
    EXPECT_EQ(InputController::Instance->Interactable(), free);
  }
  ASSERT_TRUE(PushStick(engine::kRight));
  stick.Activate();
  EXPECT_EQ(InputController::Instance->Joystick->Direction(), engine::Vec2());
  stick.Activate();
  EXPECT_TRUE(InputController::Instance->Joystick->IsActive());
}

TEST_F(TriggersTest, AFlagIsFoundByNameAndOnWritesFalse) {
  auto& flip = Add<TriggerSwitchComponentParam>();
  const auto& collider = flip.Owner().Add<engine::BoxCollider>();
  // The rows build on each other, since the collider keeps its state: On writes false, Off writes
  // true, and Switch flips that to false. The last three name a parameter or component that does
  // not fit, and must leave the false alone.
  const std::vector<std::tuple<std::string, std::string, SwitchMode, bool>> steps{
      {"Collider", "Enabled", SwitchMode::On, false},     {"Collider", "Enabled", SwitchMode::Off, true},
      {"Collider", "Enabled", SwitchMode::Switch, false}, {"Collider", "Size", SwitchMode::Switch, false},
      {"Body", "Kinematic", SwitchMode::Switch, false},   {"Nothing", "Enabled", SwitchMode::Switch, false}};
  for (const auto& [type, name, mode, expected] : steps) {
    std::tie(flip.TypeRef, flip.ParamName, flip.SwitchMode) = std::tie(type, name, mode);
    flip.Activate();
    EXPECT_EQ(collider.IsEnabled(), expected) << type << "." << name;
  }
}

TEST_F(TriggersTest, EffectsArePlayedStoppedAndHidden) {
  // Neither playing on its own nor running out, so a change in emission can only come from the
  // triggers.
  auto& smoke = Make([](Object&) {
                }).Add<engine::Particles>(engine::ParticleStyle{.rate = 9, .loop = true, .play_on_enable = false});
  auto& trigger = Add<TriggerEffects>();
  auto& handlers = Add<EventPlayEffects>();
  trigger.Effects = handlers.Effects = {smoke};
  trigger.Activate();
  EXPECT_TRUE(smoke.IsEmitting());
  handlers.StopEffects();
  EXPECT_FALSE(smoke.IsEmitting());
  // Stopping ends the emission only, while hiding also makes the object inactive. Playing has to
  // undo both.
  handlers.HideEffects();
  EXPECT_FALSE(smoke.IsActive());
  handlers.PlayEffects();
  EXPECT_TRUE(smoke.IsActive() && smoke.IsEmitting());
}

}  // namespace
}  // namespace game
