/*
 * Drives the game with a simulated pointer and stick and checks which gestures are reported, when
 * the move hint shows and how forms lock the input. Listeners added in SetUp write each event into
 * one string, which Gesture hands back and empties. The hint tests measure their waits against the
 * controller's UserDelay, so they follow a change of that setting.
 */
#include "content/art/theme.h"
#include "core/book/tutorial_item.h"
#include "core/forms/ui_form.h"
#include "core/input/input_controller.h"
#include "core/level/game_scene.h"
#include "core/save/sls.h"
#include "engine/platform/device.h"
#include "engine/ui/ui_rect.h"
#include "player/hero/player.h"
#include "screens/upgrades/hero_screens.h"
#include "support/game/game_fixture.h"

namespace game {

namespace {

using engine::Vec2;

class Gestures : public support::GameFixture {
 protected:
  void SetUp() override {
    // Has to come first, as the controller is used right after it.
    BootBare();
    InputController& input = *InputController::Instance;
    input.OnTouch.Add([this] { heard += "touch "; });
    input.OnTap.Add([this] { heard += "tap "; });
    input.OnHoldStart.Add([this](Vec2) { heard += "hold "; });
    input.OnHoldEnd.Add([this] { heard += "end "; });
    input.OnSwipe.Add([this](Vec2 travel) { heard += "swipe " + std::to_string(static_cast<int>(travel.x)); });
  }

  // Holds still for the given time and only then moves and releases, so duration and travel can be
  // varied apart. Taking the string out leaves it empty for the next gesture.
  std::string Gesture(float seconds, float travel) {
    Press({270, 480});
    RunFor(seconds);
    MovePointer({270 + travel, 480});
    Release();
    return std::exchange(heard, "");
  }

  std::string heard;
};

TEST_F(Gestures, AreToldApartByTimeTravelAndPlace) {
  EXPECT_EQ(Gesture(0.05F, 0), "touch tap ");
  // Too short for a hold and moved too far for a tap, so only the touch is heard.
  EXPECT_EQ(Gesture(0.05F, 40), "touch ");
  EXPECT_EQ(Gesture(0.3F, 40), "touch hold end swipe 40");
  InputController::Instance->Restrictions = {
      content::ui::Group(Menu().Owner(), "restricted").Require<engine::UiRect>()};
  EXPECT_EQ(Gesture(0.3F, 40), "");
}

TEST_F(Gestures, TheMoveHintShowsAtTheStartAndAfterALongRestUnlessAPanelOrADragCoversIt) {
  EXPECT_TRUE(Menu().TutorialHint->IsActive());
  // A reference, so every check below reads the current opacity. A covered hint turns transparent,
  // which is separate from being switched off.
  const float& shown = Menu().TutorialHint->Sibling<engine::UiRect>()->opacity;
  Step();
  EXPECT_EQ(shown, 1);
  const engine::Vec2 middle = engine::Screen::Size() / 2.0F;
  Press(middle);
  MovePointer(middle + engine::Vec2(0, -60));
  Step();
  EXPECT_EQ(shown, 0) << "it is not drawn over a live drag";
  Release();
  Gesture(0.3F, 40);
  // The rest is counted from the gesture: one second short of the delay the hint is still off, and
  // two seconds later it is on.
  RunFor(InputController::Instance->UserDelay - 1);
  EXPECT_FALSE(Menu().TutorialHint->IsActive());
  RunFor(2);
  EXPECT_TRUE(Menu().TutorialHint->IsActive());

  // A walk-in screen would hide only half of it.
  EXPECT_EQ(shown, 1);
  Menu().HealUI->Show();
  Step();
  EXPECT_EQ(shown, 0);
  // The hint returns in the next step, without a new rest.
  Menu().HealUI->Hide();
  Step();
  EXPECT_EQ(shown, 1);
}

TEST_F(Gestures, TheMoveHintNeverShowsOverAFight) {
  const auto shown = [] { return Menu().TutorialHint->IsActive(); };
  ASSERT_TRUE(shown());
  RunningLevel()->StartWave();
  EXPECT_FALSE(shown()) << "the fight takes it away";
  Gesture(0.3F, 40);
  // In calm this rest would be long enough to bring the hint back.
  RunFor(InputController::Instance->UserDelay + 1);
  EXPECT_FALSE(shown()) << "a rest in a fight";
}

/// A save past the first gate, to which he walks: he has steered, whatever this run has seen.
class LateGestures : public Gestures {
 protected:
  void SetUp() override {
    // The save must be ready before the base SetUp boots the game.
    PrepareSave([](GameData& game) { game.FireFance[0].IsBuild = true; });
    Gestures::SetUp();
  }
};

TEST_F(LateGestures, TheMoveHintWaitsForALongRestInCalm) {
  const float rest = InputController::Instance->UserDelay;
  EXPECT_FALSE(Menu().TutorialHint->IsActive());
  RunFor(rest - 1);
  // A tap on a button, where no touch of the stick begins.
  InputController::Instance->Restrictions = {content::ui::Group(Menu().Owner(), "button").Require<engine::UiRect>()};
  Gesture(0.05F, 0);
  // More than the full delay since the start but only about two seconds since the tap, so the tap
  // has restarted the count.
  RunFor(2);
  EXPECT_FALSE(Menu().TutorialHint->IsActive());
  RunFor(rest);
  EXPECT_TRUE(Menu().TutorialHint->IsActive());
}

TEST_F(Gestures, BlockingFormsStackTheirLocksAndLetTheStickGo) {
  auto& form = Make([](engine::Object& object) { object.Add<UIForm>().BlockGameInput = true; }).Require<UIForm>();
  form.Hide();
  ASSERT_TRUE(PushStick({0, 0, 1}));
  RunFor(0.2F);
  form.Show();
  form.Show();
  // Two Shows took two locks and this gives back one, so the input stays blocked until the second
  // Hide.
  form.Hide();
  RunFor(0.2F);
  // The stick was never released; the form itself must stop the hero.
  EXPECT_TRUE(Hero().StandsStill());
  EXPECT_FALSE(PushStick({0, 0, 1}));
  form.Hide();
  EXPECT_TRUE(PushStick({0, 0, 1}));
}

}  // namespace

}  // namespace game
