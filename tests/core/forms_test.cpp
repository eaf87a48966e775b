/*
 * Checks number formatting and three kinds of form over simulated time. The form tests boot a bare
 * game, add a component to a picture under the menu, then mix Show, Hide and RunFor and read
 * IsActive, the position or the frame's alpha. The waits fall between the forms' own changes, so
 * new durations there need new waits here.
 */
#include "content/art/theme.h"
#include "core/forms/screen_effects.h"
#include "core/forms/text_format.h"
#include "core/forms/world_ancored_form.h"
#include "engine/graphics/camera.h"
#include "support/game/game_fixture.h"

namespace game {

namespace {

class Forms : public support::GameFixture {
 protected:
  void SetUp() override { BootBare(); }

  static engine::Image& AddPicture() {
    using content::ui::anchor::kBottomLeft;
    return content::ui::Picture(Menu().Owner(), {}, {kBottomLeft, kBottomLeft, kBottomLeft, {}, {100, 100}});
  }

  static SlowMotionUI& AddVignette() {
    engine::Image& frame = AddPicture();
    auto& vignette = frame.Owner().Add<SlowMotionUI>();
    vignette.Frame = frame;
    return vignette;
  }
};

TEST(TextFormat, FillsTheFieldsThatItKnows) {
  EXPECT_EQ(FormatNumbers("{0, 12:F2}", {0.25F}), "        0.25");
  // The index picks the argument, a negative width pads on the right ("200 "), and F0 rounds 0.75
  // to 1.
  EXPECT_EQ(FormatNumbers("{1}/{2,-4}|{0:F0}", {0.75F, 50, 200}), "50/200 |1");
  // A field with no argument, a name or an unclosed brace is copied as it stands.
  EXPECT_EQ(FormatNumbers("{5} {x} {0", {1}), "{5} {x} {0");
  EXPECT_EQ(FloatText(1.1F + 0.11F), "1.21");
}

TEST_F(Forms, AFlashThatWasSwitchedOffHalfWayPlaysAgain) {
  engine::Image& frame = AddPicture();
  auto& flash = frame.Owner().Add<FlushUI>();
  flash.Frame = frame;
  flash.Playtime = 0.5F;
  flash.Show();
  RunFor(0.2F);
  flash.HideSilent();
  flash.Show();
  // Now 0.6 s after the first Show but 0.4 s after the second, so only a restarted 0.5 s run is
  // still active.
  RunFor(0.4F);
  EXPECT_TRUE(flash.IsActive());
  RunFor(0.2F);
  EXPECT_FALSE(flash.IsActive());
}

TEST_F(Forms, APinnedFormFollowsItsAnchorAlsoAfterASilentHide) {
  auto& pin = AddPicture().Owner().Add<WorldAncoredForm>();
  pin.Anchor = Make([](engine::Object& /*object*/) {});
  pin.Init();
  pin.Show();
  pin.HideSilent();
  pin.Show();
  RunFor(6);
  pin.Anchor->SetPosition({-5, 0, 6});
  Step();
  const engine::Vec2 over_anchor = engine::Camera::Main()->WorldToScreen(pin.Anchor->Position());
  EXPECT_LT(glm::distance(MiddleOf(pin.Owner()), over_anchor), 1);
}

TEST_F(Forms, TheVignettePulsesAndFadesOutBeforeItGoes) {
  SlowMotionUI& vignette = AddVignette();
  const engine::Image& frame = *vignette.Frame;
  vignette.Show();
  RunFor(1.5F);
  EXPECT_NEAR(frame.color.a, 0.55F, 0.02F);
  RunFor(1);
  EXPECT_NEAR(frame.color.a, 0.9F, 0.02F);
  vignette.Hide();
  Step();
  EXPECT_TRUE(vignette.IsActive());
  RunFor(0.5F);
  EXPECT_FALSE(vignette.IsActive());
}

TEST_F(Forms, TheVignetteShownAgainWhileItFadesOutStays) {
  SlowMotionUI& vignette = AddVignette();
  const engine::Image& frame = *vignette.Frame;
  vignette.Show();
  RunFor(1.5F);
  vignette.Hide();
  RunFor(0.05F);
  ASSERT_TRUE(vignette.IsActive());
  // A copy, because frame goes on changing with the vignette.
  const float faded = frame.color.a;
  vignette.Show();
  Step();
  EXPECT_GE(frame.color.a, faded);
  // Far longer than the fade, so a fade left running would have switched the form off by now.
  RunFor(3);
  EXPECT_TRUE(vignette.IsActive());
  EXPECT_GE(frame.color.a, 0.29F);
  vignette.Hide();
  RunFor(0.6F);
  EXPECT_FALSE(vignette.IsActive());
}

}  // namespace

}  // namespace game
