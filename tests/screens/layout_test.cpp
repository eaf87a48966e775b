#include <fmt/core.h>

#include <cstdlib>

#include "core/forms/ui_form.h"
#include "engine/platform/device.h"
#include "engine/scene/scenes.h"
#include "engine/ui/text.h"
#include "engine/ui/ui_rect.h"
#include "screens/battle/start_wave_button.h"
#include "screens/rewards/rewarded_chest_ui.h"
#include "screens/rewards/weapon_chest_ui.h"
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
      if (!text->IsActive() || text->text.empty() || text->color.a <= 0) continue;
      float opacity = 1;
      bool scrolls = false;
      for (const engine::UiRect* rect = &text->Owner().Require<engine::UiRect>(); rect; rect = rect->ParentRect()) {
        opacity *= rect->opacity * rect->drawn_scale;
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
      EXPECT_TRUE(rect.min.x >= screen.min.x - 1 && rect.min.y >= screen.min.y - 1 && rect.max.x <= screen.max.x + 1 &&
                  rect.max.y <= screen.max.y + 1)
          << '"' << text << "\" leaves the screen";
    }
    if (const char* folder = std::getenv("FERROWICK_SCREENS")) {
      std::string name = subject;
      std::ranges::replace(name, ' ', '-');
      support::Screenshot(fmt::format("{}/{}x{}-{:02}-{}.png", folder, GetParam().x, GetParam().y, ++taken_, name));
    }
  }

 private:
  int taken_ = 0;
};

TEST_P(Layout, EveryScreenKeepsItsTextOnTheScreen) {
  Boot();
  Look("surface");
  for (UIForm* form : engine::Scenes::Root("MainScene")->GetAllInTree<UIForm>()) {
    if (form->IsActive() || form == &*Menu().GamePurchase) continue;
    form->Show();
    RunFor(0.6F);
    Look(form->Owner().Name());
    form->Hide();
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

INSTANTIATE_TEST_SUITE_P(Sizes, Layout,
                         testing::Values(Vec2(540, 960), Vec2(360, 800), Vec2(768, 1024), Vec2(1280, 720)),
                         [](const auto& size) { return fmt::format("{}x{}", size.param.x, size.param.y); });

}  // namespace
}  // namespace game
