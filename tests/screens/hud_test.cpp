/*
 * Boots the game through the shared fixture, presses menu buttons or changes game data, lets some
 * frames pass and checks what the HUD then shows. Stored values are prepared before the boot,
 * because the scene reads them as it comes up; later changes go through the running game's data.
 * The last cases place a sign in the world from the boot callback, move it about and read the
 * opacity of its canvas after a step. HandsInSight serves the tutorial case by reducing the hands
 * in the scene to the names of those that can be seen.
 */
#include "content/art/theme.h"
#include "core/audio/music_manager.h"
#include "core/audio/sound_manager.h"
#include "core/book/tutorial_item.h"
#include "core/forms/level_ui.h"
#include "core/forms/ui_form.h"
#include "engine/audio/sound_source.h"
#include "engine/graphics/camera.h"
#include "engine/platform/device.h"
#include "engine/scene/scenes.h"
#include "engine/ui/canvas.h"
#include "engine/ui/image.h"
#include "engine/ui/text.h"
#include "engine/ui/ui_rect.h"
#include "player/hero/player.h"
#include "player/hero/player_body.h"
#include "screens/battle/start_wave_button.h"
#include "screens/hud/about_ui.h"
#include "screens/hud/active_splash_ui.h"
#include "screens/hud/coins_form.h"
#include "screens/hud/hp_bar.h"
#include "screens/hud/settings_ui.h"
#include "screens/tutorial/one_hand.h"
#include "screens/upgrades/hero_screens.h"
#include "screens/upgrades/resource_exchange_ui.h"
#include "screens/weapons/inventori_ui.h"
#include "services/services.h"
#include "services/shop/game_purchase.h"
#include "support/game/game_fixture.h"
#include "support/screenshot.h"

namespace game {

namespace {

using Hud = support::GameFixture;

/// How far the middle of the screen is from a colour.
float MiddleAwayFrom(engine::Color color) {
  // Each call takes a new picture, so the result belongs to the frame at hand. Only red, green and
  // blue are compared.
  const engine::Bitmap picture = support::Picture();
  const engine::Color middle = picture.At(picture.Width() / 2, picture.Height() / 2);
  return engine::Distance(engine::Vec3(middle.r, middle.g, middle.b), engine::Vec3(color.r, color.g, color.b));
}

TEST_F(Hud, TheSplashFadesOntoTheSurface) {
  Boot();
  const ActiveSplashUI& fader = *Menu().activeSlashUI;
  const auto away = [&fader] { return MiddleAwayFrom(fader.color); };
  EXPECT_LT(away(), 0.02F);
  RunFor(0.5F);
  // Sampled now and kept, since away() would later measure another frame. The last check needs a
  // further 0.05: with 0.30 here, the end must be above 0.35, so a fade that had finished within
  // the first half second fails.
  const float halfway = away();
  RunFor(2);
  EXPECT_FALSE(fader.IsActive());
  EXPECT_FALSE(Menu().LoadingPanel->IsActive());
  EXPECT_TRUE(Menu().coinsUI->IsActive());
  EXPECT_GT(halfway, 0.05F);
  EXPECT_GT(away(), halfway + 0.05F);
}

// Board and Gear are held from the start and Wood is not, which gives two counters that show and
// one that doesn't. Spending Board down to 0 must then grey its panel without hiding it, or the
// counters after it would shift under the player's eye.
TEST_F(Hud, ACounterShowsOnceItsResourceIsHeldAndThenKeepsItsPlace) {
  PrepareSave([](GameData& game) {
    game.Board.Edit() = 12;
    game.Gear.Edit() = 5;
  });
  BootBare();
  RunFor(0.5F);
  const CoinsForm& bar = *Menu().coinsUI;
  EXPECT_EQ(bar.logCount->text, "12");
  EXPECT_TRUE(bar.logCount->IsActive());
  EXPECT_FALSE(bar.woodCount->IsActive());
  // Measures the centre of the counter's own rectangle on the screen, so a shift caused by any
  // parent is noticed too.
  const auto place = [](const engine::Text& count) { return count.Sibling<engine::UiRect>()->ScreenRect().Center(); };
  const engine::Vec2 gears = place(*bar.GearCount);
  const engine::UiRect& boards = *bar.Panels[CoinsForm::kBoards]->Get<engine::UiRect>();
  EXPECT_FALSE(boards.greyed);
  Game().Board.Set(0);
  Step();
  EXPECT_TRUE(bar.logCount->IsActive());
  EXPECT_EQ(bar.logCount->text, "0");
  EXPECT_TRUE(boards.greyed) << "at 0 it is greyed";
  EXPECT_EQ(place(*bar.GearCount), gears) << "the others stay where they were";
  // No step follows, so the counter has to appear as part of the change itself.
  Game().Wood.Set(3);
  EXPECT_TRUE(bar.woodCount->IsActive());
}

TEST_F(Hud, SettingsTakeEffectAtOnceAndSurviveARestart) {
  BootBare();
  EXPECT_TRUE(MusicManager::Instance->AudioSource->IsPlaying());
  // The list is still folded, so its buttons can't be pressed yet. This also proves that the
  // presses below work only because "settings" comes first.
  EXPECT_FALSE(ClickButton(*Menu().settingsUI, "sound"));
  for (const char* button : {"settings", "sound", "music", "vibration"})
    ASSERT_TRUE(ClickButton(*Menu().settingsUI, button));
  // The first round checks the running game and the second the game after Restart, which must have
  // read the switches back from the save.
  for (int run = 0; run < 2; ++run) {
    // Asks for the sound first, so that its silence comes from the setting and not from nobody
    // having played it.
    SoundManager::Instance->Play(SoundCollection::Explosion);
    EXPECT_FALSE(SoundManager::Instance->IsPlay(SoundCollection::Explosion));
    EXPECT_FALSE(MusicManager::Instance->AudioSource->IsPlaying());
    EXPECT_FALSE(engine::Haptics::IsEnabled());
    EXPECT_EQ(Menu().settingsUI->music->sprite, Menu().settingsUI->musicOff);
    Restart();
  }
}

TEST_F(Hud, EscapeClosesThePanelOnTopAndThenTheOneBelow) {
  BootBare();
  RunFor(1);
  UIForm& exchange = *Menu().ResourceExchangeUI;
  UIForm& store = *Menu().GamePurchase;
  // The order of the two calls decides which panel lies on top: the store, shown last, must be the
  // first to go.
  exchange.Show();
  store.Show();
  RunFor(0.5F);
  engine::Device::OnBack().Raise();
  EXPECT_FALSE(store.IsActive());
  EXPECT_TRUE(exchange.IsActive()) << "only the one on top";
  engine::Device::OnBack().Raise();
  EXPECT_FALSE(exchange.IsActive());
  Menu().HealUI->Show();
  engine::Device::OnBack().Raise();
  EXPECT_FALSE(Menu().HealUI->IsActive()) << "a walk-in sheet, which has no cross";
  engine::Device::OnBack().Raise();
  RunFor(0.5F);
  EXPECT_TRUE(Menu().GameButtons->IsActive()) << "with nothing open, nothing happens";
}

TEST_F(Hud, TheAboutPanelOpensBothPagesAndWalkingClosesTheOptions) {
  BootBare();
  std::vector<std::string> pages;
  // Collects the addresses in the order they are asked for, so the check below covers both the
  // pages and their order.
  engine::Device::OnWebPage().Add([&](const std::string& url) { pages.push_back(url); });
  ASSERT_TRUE(ClickButton(*Menu().settingsUI, "settings") && ClickButton(*Menu().settingsUI, "about"));
  RunFor(0.5F);
  for (const char* button : {"Privacy policy", "Terms of use", "close"})
    ASSERT_TRUE(ClickButton(*Menu().aboutUI, button));
  EXPECT_THAT(pages,
              testing::ElementsAre("http://127.0.0.1:1/privacy-policy.html", "http://127.0.0.1:1/terms-of-use.html"));
  // From here on a link has nowhere to lead: the next press must show the notice and leave the
  // list at two pages.
  Services::Current().settings.site_url.clear();
  ASSERT_TRUE(ClickButton(*Menu().settingsUI, "about"));
  RunFor(0.5F);
  // Checked before the press, so that the notice seen afterwards can only come from it.
  EXPECT_FALSE(Menu().aboutUI->Owner().Get<AboutUI>()->Notice->IsActive());
  ASSERT_TRUE(ClickButton(*Menu().aboutUI, "Terms of use"));
  EXPECT_TRUE(Menu().aboutUI->Owner().Get<AboutUI>()->Notice->IsActive())
      << "a link without a site says why it goes nowhere";
  EXPECT_EQ(pages.size(), 2);
  ASSERT_TRUE(ClickButton(*Menu().aboutUI, "close"));
  // Pressed and released by hand instead of through ClickButton, to hold the finger down for 0.6
  // seconds. Sound was on until now, so one press that counts leaves it off.
  Press(MiddleOf(Menu().settingsUI->soundButton->Owner()));
  RunFor(0.6F);
  Release();
  EXPECT_FALSE(SLS::Data().Settings.SoundEnabled.Value()) << "a slow press is still a press";
  // The list of options is still open here. Walking must fold it up, which the about button at its
  // end shows.
  ASSERT_TRUE(PushStick({0, 0, 1}));
  RunFor(0.6F);
  EXPECT_FALSE(Menu().settingsUI->aboutButton->IsActive());
}

/// Hands that a player can see.
std::vector<std::string> HandsInSight() {
  std::vector<std::string> seen;
  for (const game::OneHand* hand : engine::Scenes::FindAll<game::OneHand>()) {
    // Opacity multiplies from the hand up through its parents: 1 x 0.5 x 0 gives 0, so a hand
    // under a hidden panel isn't seen although it is active itself.
    float opacity = 1;
    for (const engine::Object* element = &hand->Owner(); element; element = element->Parent()) {
      if (const auto* rect = element->Get<engine::UiRect>()) opacity *= rect->opacity;
    }
    // A hand is known by the name of the object it hangs on, which is what the test below
    // compares.
    if (hand->IsActive() && opacity > 0) seen.push_back(hand->Owner().Parent()->Name());
  }
  return seen;
}

// The hands behave like a stack: the wave's covers the move hint, the weapons' covers the wave's,
// and taking one away brings back the one before. Each change needs a step before the hands are
// read.
TEST_F(Hud, TutorialHandsShowOneAtATimeTheLatestBeforeTheMoveHint) {
  Boot();
  RunFor(3);
  ASSERT_TRUE(Menu().TutorialHint->IsActive());
  EXPECT_THAT(HandsInSight(), testing::ElementsAre("move hint"));
  Menu().StartWaveButton->ShowWithHand();
  Step();
  EXPECT_THAT(HandsInSight(), testing::ElementsAre("wave"));
  Menu().InventoryShowButton->SetActive(true);
  Menu().InventoryShowButton->Hand->SetActive(true);
  Step();
  EXPECT_THAT(HandsInSight(), testing::ElementsAre("Weapons"));
  Menu().InventoryShowButton->Hand->SetActive(false);
  Step();
  EXPECT_THAT(HandsInSight(), testing::ElementsAre("wave"));
  Menu().StartWaveButton->Hand->SetActive(false);
  Step();
  EXPECT_THAT(HandsInSight(), testing::ElementsAre("move hint"));
}

TEST_F(Hud, ASignFadesAsItPassesUnderTheBarsAtTheTopAndBottom) {
  engine::Ref<engine::Object> sign;
  // Beside the hero, who stands at the middle, where a sign gives way to him.
  BootBare([&sign](engine::Object& root, GameScene& /*scene*/) {
    sign = content::ui::WorldSign(root, "sign", {0, 0, 8});
  });
  RunFor(5);  // The buttons come up.
  ASSERT_TRUE(Menu().GameButtons->IsActive());
  const engine::WorldCanvas& canvas = sign->Require<engine::WorldCanvas>();
  // Up the screen is the way the camera looks.
  const auto move_to = [&](float height) {
    // A smaller x lies higher on the screen, so a sign below the wanted height moves by -0.25 and
    // one above it by 0.25.
    const float way = engine::Camera::Main()->WorldToViewport(sign->Position()).y < height ? -0.25F : 0.25F;
    // Goes on while the sign is still on the side where it started, and so stops at the first
    // quarter unit that crosses the height. From 0.5 toward 0.95, it ends at or just above 0.95.
    while ((engine::Camera::Main()->WorldToViewport(sign->Position()).y < height) == (way < 0))
      sign->SetPosition(sign->Position() + engine::Vec3(way, 0, 0));
    Step();
  };
  move_to(0.05F);
  EXPECT_EQ(canvas.opacity, 0);
  move_to(0.5F);
  EXPECT_EQ(canvas.opacity, 1);
  move_to(0.95F);
  EXPECT_EQ(canvas.opacity, 0);
  // The sign stays where the last move left it, so its return to full opacity shows that the bar
  // was what hid it.
  Menu().coinsUI->SetActive(false);
  Step();
  EXPECT_EQ(canvas.opacity, 1) << "nothing covers it";
  EXPECT_EQ(Menu().levelUI->Owner().Parent()->Require<engine::UiRect>().opacity, 0)
      << "the status column goes with the resource bar";
}

TEST_F(Hud, ALabelInTheWorldHidesUnderAndBesideAPanel) {
  engine::Ref<engine::Object> sign;
  BootBare([&sign](engine::Object& root, GameScene& /*scene*/) { sign = content::ui::WorldSign(root, "sign", {}); });
  RunFor(1);
  engine::WorldCanvas& canvas = sign->Require<engine::WorldCanvas>();
  canvas.on_top = false;
  // Four units to the side, so that the hero himself doesn't fade the sign. The assertion below
  // makes sure of it before the shop opens.
  sign->SetPosition(Hero().Position() + engine::Vec3(0, 0, 4));
  Step();
  ASSERT_EQ(canvas.opacity, 1);
  Menu().GamePurchase->Show();
  Step();
  EXPECT_EQ(canvas.opacity, 0) << "the shop's panel covers the middle of the screen";
  Menu().GamePurchase->Hide();
  Step();
  EXPECT_EQ(canvas.opacity, 1);
}

TEST_F(Hud, ALabelInTheWorldGivesWayToTheHeroButHisOwnBarDoesNot) {
  engine::Ref<engine::Object> sign;
  BootBare([&sign](engine::Object& root, GameScene& /*scene*/) { sign = content::ui::WorldSign(root, "sign", {}); });
  RunFor(1);
  const engine::WorldCanvas& canvas = sign->Require<engine::WorldCanvas>();
  // Offsets from the hero, each with whether the sign should fade there: over him and close beside
  // him it does, and well to either side it doesn't.
  for (const auto& [where, faded] : {std::pair(engine::Vec3(0, 2, 0), true),
                                     {engine::Vec3(-1.5F, 4, 0.5F), true},
                                     {engine::Vec3(0, 2, 9), false},
                                     {engine::Vec3(-14, 2, 0), false}}) {
    // The sum is enough to tell the four cases apart: 0, -1, 9 and -14.
    SCOPED_TRACE(where.x + where.z);
    sign->SetPosition(Hero().Position() + where);
    Step();
    EXPECT_EQ(canvas.opacity < 0.5F, faded);
  }
  HeroBody()->HpPanel->Show();
  sign->SetPosition(Hero().Position() + engine::Vec3(0, 2, 0));
  Step();
  // Takes every canvas in the hero's tree, the health panel shown above among them. None may fade,
  // though they hang right over him.
  for (const engine::WorldCanvas* his : HeroBody()->Owner().GetAllInTree<engine::WorldCanvas>()) {
    EXPECT_EQ(his->opacity, 1);
  }
}

}  // namespace

}  // namespace game
