/*
 * Builds the screens that interrupt play: defeat and victory, the notice of a lost wave, the gift,
 * and the curtains that hide the scene. Defeat and victory share one stage, a dimmed backdrop with
 * rays and a ribbon, while the gift makes a similar one of its own. Each form starts switched off,
 * gets references to the widgets it must change, and is entered in the menu hub, through which the
 * game opens it. The loading screen is the exception and starts visible.
 */
#include "content/art/icons.h"
#include "content/art/palette.h"
#include "content/screens/hud/hud.h"
#include "content/screens/hud/parts.h"
#include "content/screens/shops/shops.h"
#include "engine/animation/animator.h"
#include "screens/battle/lose_ui.h"
#include "screens/battle/loss_notice.h"
#include "screens/battle/win_ui.h"
#include "screens/hud/active_splash_ui.h"
#include "screens/hud/loading_screen.h"
#include "screens/rewards/gift_panel.h"
#include "screens/rewards/win_reward.h"

namespace content::hud {

namespace {

using engine::Clip;
using engine::kOne;
using engine::Repertoire;
using ui::At;

constexpr Color kNight = Color::Hex(0x232043);

/// The middle of a pop-up that dims the game.
Object& Stage(Object& screen, Color shade, const std::string& title, Color ribbon) {
  // The backdrop belongs to the screen and not to the stage, so the pop-in moves the contents
  // while the shade covers the screen from the start.
  ui::Backdrop(screen, shade);
  Object& stage = ui::Group(screen, "stage", At(0, 0, 0, 0));
  ui::PopIn(stage);
  ui::Rays(stage, At(0, 90, 950, 950), ribbon.WithAlpha(0.55F));
  ui::Ribbon(stage, title, At(0, 520, 760, 180), ribbon);
  return stage;
}

void AddDefeat(Object& layer, game::MenuUI& menu) {
  auto& defeat = Hidden<game::LoseUI>(ui::Group(layer, "defeat"));
  Object& stage = Stage(defeat.Owner(), Color::Hex(0x2e1220, 0.92F), "DEFEAT", ui::kScarlet);
  defeat.LevelText = ui::Label(stage, "", At(0, 370, 600, 64), 60);
  ui::Throb(ui::Picture(stage, icons::Heart(), At(0, 90, 360, 360)).Owner());
  ui::Label(stage, "Get back up with full health!", At(0, -180, 900, 56), 52);
  ui::Button& revival = ui::AdvertButton(stage, "REVIVE", At(0, -340, 560, 180));
  revival.Owner().SetName("revive");
  revival.OnClick.Add(&defeat, &game::LoseUI::WakeUpBtn);
  ui::Button& refusal = ui::TextButton(stage, "No thanks", At(0, -530, 400, 124), ui::kGrey);
  refusal.OnClick.Add(&defeat, &game::LoseUI::NoThanksBtn);
  // The refusal has a pop-in of its own, besides the stage's, and the form receives its object and
  // can switch it apart from the rest.
  ui::PopIn(refusal.Owner());
  defeat.noThanksBtn = refusal.Owner();
  menu.loseUI = defeat;
}

/// High on the screen, clear of the hero and of the buttons, and it lets every tap through.
void AddLossNotice(Object& layer, game::MenuUI& menu) {
  auto& notice = Hidden<game::LossNotice>(ui::Group(layer, "wave lost", At(0, 420, 0, 0)));
  ui::PopIn(notice.Owner());
  // Drawn before the ribbon, which overlaps it: the plate's upper edge is at 75 and the ribbon
  // reaches 110.
  ui::Plate(notice.Owner(), At(0, -40, 900, 230), Color::Hex(0x2e1220, 0.85F));
  notice.title = ui::Ribbon(notice.Owner(), "WAVE LOST", At(0, 40, 700, 140), ui::kScarlet);
  notice.next = ui::Label(notice.Owner(), "", At(0, -90, 860, 56), 46);
  menu.LossNotice = notice;
}

void AddVictory(Object& layer, game::MenuUI& menu) {
  auto& victory = Hidden<game::WinUI>(ui::Group(layer, "victory"));
  Object& stage = Stage(victory.Owner(), ui::kDusk, "VICTORY", ui::kYellow);
  victory.LevelText = ui::Label(stage, "", At(0, 370, 600, 64), 60);
  victory.WinRewardUI = AddRewardViewer(ui::Group(stage, "prize", At(0, 70, 700, 700)));
  // The form is handed the two buttons themselves; no handler is connected here, unlike on the
  // defeat screen.
  victory.ContinueButton = ui::TextButton(stage, "CONTINUE", At(0, -340, 560, 180));
  victory.RestartButton = ui::TextButton(stage, "Restart", At(0, -530, 400, 124), ui::kGrey);
  menu.winUI = victory;
}

/// Plays the clip on real time while "state" is 1.
engine::Animator& WhenOpened(Object& object, const engine::SharedRepertoire& moves) {
  auto& animator = object.Add<engine::Animator>(moves);
  // The clips must run on even when the game's time stands still behind the panel.
  animator.real_time = true;
  return animator;
}

}  // namespace

void AddOutcomeScreens(Object& layer, game::MenuUI& menu) {
  AddLossNotice(layer, menu);
  AddDefeat(layer, menu);
  AddVictory(layer, menu);
}

void AddGiftPanel(Object& layer, game::MenuUI& menu) {
  // Keys are fractions of the length. The box rocks by 12 degrees each way, swells to 1.2 at 0.33
  // s and has shrunk to nothing at 0.55 s.
  static const engine::SharedRepertoire burst =
      Repertoire().When("state", 1,
                        Clip::Once(0.55F)
                            .Turn("", {{0, {}}, {0.2F, {0, 0, 12}}, {0.4F, {0, 0, -12}}, {0.6F, {}}})
                            .Scale("", {{0, kOne}, {0.6F, Vec3(1.2F)}, {1, Vec3(0)}}));
  // The prize stays at size 0 for the first 0.4 s, overshoots to 1.15 at 0.64 s and settles at 0.8
  // s. Started together with the box, it grows out while the box collapses. Without a fade, no
  // blend from the previous pose can show it too early.
  static const engine::SharedRepertoire emerge =
      Repertoire()
          .When("state", 1, Clip::Once(0.8F).Scale("", {{0, Vec3(0)}, {0.5F, Vec3(0)}, {0.8F, Vec3(1.15F)}, {1, kOne}}),
                {.fade = 0})
          .Otherwise(Clip::Once(0.1F).Scale("", {{0, Vec3(0)}}), {.fade = 0});

  // The rules zoom the whole form, so its shade reaches far enough to cover the screen while that is still small.
  auto& gift = Hidden<game::GiftPanel>(ui::Group(layer, "gift"));
  // At a tenth of its full size the form still has a shade that reaches 800 beyond its scaled
  // edges.
  ui::Backdrop(ui::Group(gift.Owner(), "shade", ui::Inside(-8000)));
  Object& stage = ui::Group(gift.Owner(), "stage", At(0, 40, 0, 0));
  ui::Rays(stage, At(0, 0, 1000, 1000));
  ui::Ribbon(stage, "YOU GOT", At(0, 400, 620, 150), ui::kPurple);
  gift.box = WhenOpened(ui::Picture(stage, icons::Gift(), At(0, 0, 400, 400)).Owner(), burst);
  // The picture and the count share a group, so one animator scales them as a whole.
  Object& prize = ui::Group(stage, "prize", At(0, 0, 0, 0));
  gift.image = ui::Picture(prize, {}, At(0, 30, 340, 340));
  gift.count = ui::Label(prize, "", At(0, -210, 700, 130), 130);
  gift.gift = WhenOpened(prize, emerge);
  menu.GiftPanel = gift;
}

void AddCurtains(Object& layer, game::MenuUI& menu) {
  // The fader's component sits on the picture it colours, so switching that object off removes
  // both.
  ui::Image& shade = ui::Picture(layer, {}, ui::Inside(), kNight);
  auto& fader = Hidden<game::ActiveSplashUI>(shade.Owner());
  fader.Image = shade;
  fader.color = kNight;
  menu.activeSlashUI = fader;

  // It starts shown, as the game's title picture.
  Object& loading = ui::Group(layer, "loading");
  ui::Backdrop(loading, kNight);
  AddEmblem(loading, 120);
  // Aligned to the left, so the start of the word stays in place if the text grows.
  loading.Add<game::LoadingScreen>().loadingLabel =
      ui::Label(loading, "Loading", At(90, -420, 420, 64), 60, palette::kCream, ui::TextAlign::kLeft);
  menu.LoadingPanel = loading;
}

}  // namespace content::hud
