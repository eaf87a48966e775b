/*
 * Checks the layout of the menu at several screen sizes, with long numbers in the counters. One
 * test opens the forms one after another and hands each to Look, which fails on a text outside the
 * screen. The other opens much of the HUD together, records what each element draws as a Drawn,
 * and compares the groups for overlap. A Drawn is a snapshot, so elements can be measured at
 * different moments and compared later.
 */
#include <fmt/core.h>

#include <cstdlib>

#include "core/forms/ui_form.h"
#include "engine/platform/device.h"
#include "engine/scene/scenes.h"
#include "engine/ui/image.h"
#include "engine/ui/text.h"
#include "engine/ui/ui_rect.h"
#include "screens/battle/start_boss_button.h"
#include "screens/battle/start_wave_button.h"
#include "screens/battle/wave_count.h"
#include "screens/hud/fermer_counters.h"
#include "screens/hud/get_all_money.h"
#include "screens/hud/settings_ui.h"
#include "screens/rewards/offers.h"
#include "screens/rewards/rewarded_chest_ui.h"
#include "screens/rewards/weapon_chest_ui.h"
#include "screens/travel/go_panels.h"
#include "screens/travel/train_progress_ui.h"
#include "screens/travel/vehicle_screens.h"
#include "screens/tutorial/quest_panels.h"
#include "screens/weapons/inventori_ui.h"
#include "screens/weapons/upgrade_panel.h"
#include "services/adverts/local_ad_mediation.h"
#include "services/shop/game_purchase.h"
#include "support/game/game_fixture.h"
#include "support/screenshot.h"

namespace game {
namespace {

using engine::Rect;
using engine::Vec2;

/// Opens every screen in turn on a save with six-digit counters and the banner showing. With FERROWICK_SCREENS set to
/// a folder, it also saves a picture of each there.
class Layout : public support::GameFixture, public testing::WithParamInterface<Vec2> {
 protected:
  // Hides the fixture's Boot and calls it in the middle. The save has to be ready before it, while
  // the size and the banner are set on the running game, and the last second lets the layout
  // settle.
  void Boot() {
    PrepareSave([](GameData& game) {
      for (StoredValue<int>* counter : {&game.Coins, &game.Diamond, &game.PurchaseDiamond, &game.Wood, &game.Board,
                                        &game.Food, &game.Dinamit, &game.Gear})
        counter->Edit() = 999999;
      game.TutorStep.Edit() = 26;
      game.Level.Edit() = 31;
    });
    GameFixture::Boot();
    engine::Screen::Resize(static_cast<int>(GetParam().x), static_cast<int>(GetParam().y));
    Adverts().SetBannerShown(true);
    RunFor(1);
  }

  /// Every text that shows, in pixels, but for those in a window that scrolls.
  static std::vector<std::pair<std::string, Rect>> ShownTexts() {
    std::vector<std::pair<std::string, Rect>> shown;
    for (const engine::Text* text : engine::Scenes::Root("MainScene")->GetAllInTree<engine::Text>()) {
      // Inactive, empty and fully transparent texts draw nothing, so their place doesn't matter.
      if (!text->IsActive() || text->text.empty() || text->color.a <= 0) continue;
      float opacity = 1;
      bool scrolls = false;
      // Climbs from the text's own rectangle to the topmost one, since any of them can fade,
      // shrink or clip it.
      for (const engine::UiRect* rect = &text->Owner().Require<engine::UiRect>(); rect; rect = rect->ParentRect()) {
        // Scale counts like opacity, so a panel that has shrunk away is unseen too: opacity 0.2 at
        // scale 0.2 gives 0.04, which is under the limit of 0.05.
        opacity *= rect->opacity * rect->drawn_scale;
        // One clipping parent is enough to leave the text out. Its rectangle may lie far off the
        // screen simply because the list isn't scrolled to it.
        scrolls = scrolls || rect->clips;
      }
      if (opacity > 0.05F && !scrolls)
        shown.emplace_back(text->text, text->Owner().Require<engine::UiRect>().ScreenRect());
    }
    return shown;
  }

  void Look(const std::string& subject) {
    SCOPED_TRACE(subject);
    const Rect screen{{}, engine::Screen::Size()};
    for (const auto& [text, rect] : ShownTexts()) {
      // Allows one pixel on each side for rounding: on a screen 540 wide, a text from -1 to 541
      // still passes.
      EXPECT_TRUE(rect.min.x >= screen.min.x - 1 && rect.min.y >= screen.min.y - 1 && rect.max.x <= screen.max.x + 1 &&
                  rect.max.y <= screen.max.y + 1)
          << '"' << text << "\" leaves the screen";
    }
    // Without the variable only the check above runs.
    if (const char* folder = std::getenv("FERROWICK_SCREENS")) {
      std::string name = subject;
      std::ranges::replace(name, ' ', '-');
      // The number goes up before it is used, so the first picture is 01 and the files sort in the
      // order the screens were opened.
      support::Screenshot(fmt::format("{}/{}x{}-{:02}-{}.png", folder, GetParam().x, GetParam().y, ++taken_, name));
    }
  }

 private:
  // Googletest builds a new fixture for each test, so the count starts again for each size. The
  // size in the file name keeps the pictures apart.
  int taken_ = 0;
};

TEST_P(Layout, EveryScreenKeepsItsTextOnTheScreen) {
  Boot();
  Look("surface");
  for (UIForm* form : engine::Scenes::Root("MainScene")->GetAllInTree<UIForm>()) {
    // Forms already up were covered by the look at the surface. The store is left for the end,
    // where it is opened through Open.
    if (form->IsActive() || form == &*Menu().GamePurchase) continue;
    form->Show();
    RunFor(0.6F);
    Look(form->Owner().Name());
    form->Hide();
    // Gives the form time to close, so that its texts aren't counted with the next one's.
    RunFor(0.2F);
  }
  // The weapon screens open one another, and stay.
  for (UIForm* form : {static_cast<UIForm*>(&*Menu().UpgradePanel), static_cast<UIForm*>(&*Menu().InventoriUI)}) {
    if (form->IsActive()) form->Hide();
  }
  Menu().WeaponChestUI->Show();
  RunFor(0.6F);
  ASSERT_TRUE(ClickButton(*Menu().WeaponChestUI, "CHEST"));
  RunFor(2);
  Look("chest opening");
  // The reward button shows only when the chest has dealt its cards, so the wait depends on it and
  // not on a fixed time.
  ASSERT_TRUE(RunUntil([] { return Menu().RewardedChestUI->rewardBtn->IsActive(); }, 30));
  RunFor(2);
  Look("chest's cards");
  ASSERT_TRUE(Click(*Menu().RewardedChestUI->rewardBtn));
  Menu().WeaponChestUI->Hide();
  ASSERT_TRUE(ClickButton(*Menu().StartWaveButton, "FIGHT"));
  RunFor(3);
  Look("wave");
  Menu().GamePurchase->Open();
  RunFor(0.6F);
  Look("store");
}

/// Where an element and all that it draws lie on the screen, piece by piece.
struct Drawn {
  std::vector<Rect> pieces;

  // Measures at once and keeps no link to the element, which may be hidden or moved afterwards
  // without changing the result.
  explicit Drawn(const engine::Object& element) {
    for (const engine::UiRect* part : element.GetAllInTree<engine::UiRect>()) {
      // A rectangle with neither text nor image is only a frame for layout. Counting it would
      // report overlaps where nothing is drawn.
      if (!part->IsActive() || !(part->Sibling<engine::Text>() || part->Sibling<engine::Image>())) continue;
      if (part->Owner().Name() == "rays") continue;  // Light behind a prize, which may shine on what is near.
      const Rect rect = part->ScreenRect();
      if (rect.max.x > rect.min.x && rect.max.y > rect.min.y) pieces.push_back(rect);  // An empty one draws nothing.
    }
  }

  // The plain mean of the pieces' centres, whatever their size: centres at 100 and 140 give 120.
  // With no pieces the result is 0, which also avoids a division by zero.
  float Middle() const {
    float sum = 0;
    for (const Rect& piece : pieces) sum += piece.Center().y;
    return pieces.empty() ? 0 : sum / static_cast<float>(pieces.size());
  }

  // Compares piece with piece instead of one box around each element, so things may fit into each
  // other's gaps. The comparisons are strict: 0 to 10 and 10 to 20 only touch, and don't overlap.
  bool Overlaps(const Drawn& other) const {
    return std::ranges::any_of(pieces, [&other](const Rect& a) {
      return std::ranges::any_of(other.pieces, [&a](const Rect& b) {
        return a.min.x < b.max.x && b.min.x < a.max.x && a.min.y < b.max.y && b.min.y < a.max.y;
      });
    });
  }
};

TEST_P(Layout, WhatTheHudShowsAtOnceNeverOverlapsAndTheOffersStayPutAsTheBannerComesAndGoes) {
  Boot();
  MenuUI& menu = Menu();
  menu.settingsUI->OnClickOnSettings();
  menu.TrainProgressUI->Show();
  menu.WaveCount->SetActive(true);
  menu.WoodQuestPanel->Show();
  menu.BoardQuestPanel->Show();
  menu.FermerCount->Show();
  menu.RewardPresent->Show();
  menu.FixAllDoor->Show();
  menu.InventoryShowButton->SetActive(true);
  menu.TrainUI->MoveTrainUI->Show();
  RunFor(1);

  std::vector<std::pair<std::string, Drawn>> settings;
  for (const char* name : {"settings", "sound", "music", "vibration", "about"}) {
    const engine::Object& button = *menu.settingsUI->Owner().Find(name);
    ASSERT_TRUE(button.IsActive()) << name;
    settings.emplace_back(name, Drawn(button));
  }
  std::vector<std::pair<std::string, Drawn>> status;
  for (const auto& row : menu.WaveCount->Owner().Parent()->Children()) {
    if (row->IsActive()) status.emplace_back(row->Name(), Drawn(*row));
  }
  // Guards against an empty pass: with no rows in the list, there would be nothing to overlap.
  ASSERT_GE(status.size(), 5);
  const std::vector<std::pair<std::string, Drawn>> offers = {{"gift", Drawn(menu.RewardPresent->Owner())},
                                                             {"fix", Drawn(menu.FixAllDoor->Owner())},
                                                             {"collect", Drawn(menu.GetAllMoney->Owner())}};
  const std::vector<std::pair<std::string, Drawn>> right = {{"weapons", Drawn(menu.InventoryShowButton->Owner())}};
  const std::vector<std::pair<std::string, Drawn>> sheet = {{"train", Drawn(menu.TrainUI->MoveTrainUI->Owner())}};
  // The sheet is already measured, so it can make room for the two buttons at the bottom, which
  // are measured next.
  menu.TrainUI->MoveTrainUI->Hide();
  menu.StartWaveButton->SetActive(true);
  menu.StartBossButton->SetActive(true);
  RunFor(0.5F);
  const std::vector<std::pair<std::string, Drawn>> bottom = {{"wave", Drawn(menu.StartWaveButton->Owner())},
                                                             {"boss", Drawn(menu.StartBossButton->Owner())}};

  const std::vector<std::pair<std::string, Drawn>>* groups[] = {&settings, &status, &offers, &right, &sheet, &bottom};
  // Starting b after a takes each pair of groups once: six groups make 15 pairs, of which one is
  // skipped below. Elements of the same group aren't compared with each other.
  for (std::size_t a = 0; a < std::size(groups); ++a) {
    for (std::size_t b = a + 1; b < std::size(groups); ++b) {
      if (groups[a] == &sheet && groups[b] == &bottom) continue;  // A sheet is drawn over them while it is up.
      for (const auto& [first, one] : *groups[a]) {
        for (const auto& [second, other] : *groups[b]) EXPECT_FALSE(one.Overlaps(other)) << first << " and " << second;
      }
    }
  }

  // A banner that comes or goes leaves an offer where the thumb is reaching for it.
  Adverts().SetBannerShown(false);
  RunFor(0.2F);
  for (const auto& [name, place] : offers) {
    // Measures the offer anew, while place still holds where it was with the banner up.
    const engine::Object& offer = name == "gift"  ? menu.RewardPresent->Owner()
                                  : name == "fix" ? menu.FixAllDoor->Owner()
                                                  : menu.GetAllMoney->Owner();
    // Only the height is compared, to within a pixel, as that is what the banner could push.
    EXPECT_NEAR(Drawn(offer).Middle(), place.Middle(), 1) << name;
  }
}

// Runs the tests on three upright screens and one lying on its side. The generated names hold just
// digits and an x, because googletest accepts no punctuation there.
INSTANTIATE_TEST_SUITE_P(Sizes, Layout,
                         testing::Values(Vec2(540, 960), Vec2(360, 800), Vec2(768, 1024), Vec2(1280, 720)),
                         [](const auto& size) { return fmt::format("{}x{}", size.param.x, size.param.y); });

}  // namespace
}  // namespace game
