/*
 * Assembles the running game under one root object: the controller with its tables, the sounds,
 * the input, the canvas with its screens, and the adverts. BuildMainScene creates these in an
 * order that later steps rely on. The controller exists before the input, which stores the
 * joystick in it, and the screens have filled the menu hub before the settings' buttons are looked
 * up there. The screens share a layer of their own, so that a banner can shrink that layer while
 * the curtains and adverts, placed straight on the canvas, keep their full size.
 */
#include "content/main_scene.h"

#include "content/art/icons.h"
#include "content/art/theme.h"
#include "content/layer_table.h"
#include "content/screens/hud/hud.h"
#include "content/screens/shops/shops.h"
#include "content/sounds/sounds.h"
#include "core/audio/music_manager.h"
#include "core/audio/sound_manager.h"
#include "core/game/action_manager.h"
#include "core/game/fps.h"
#include "core/helpers/game_settings.h"
#include "core/input/input_controller.h"
#include "core/level/level_manager.h"
#include "core/save/save_load_system.h"
#include "engine/audio/sound_source.h"
#include "engine/platform/assets.h"
#include "screens/hud/coins_form.h"
#include "screens/hud/settings_ui.h"
#include "services/adverts/ads_helper.h"
#include "services/adverts/local_ad_mediation.h"
#include "services/adverts/stop_inter.h"
#include "services/review/app_review.h"
#include "services/shop/in_app_purchase.h"

namespace content {

namespace {

constexpr float kIdleSeconds = 30;
constexpr float kTapTolerance = 12;  // Pixels.

game::GameC& AddController(Object& root) {
  Object& object = root.AddChild("game");
  auto& controller = object.Add<game::GameC>();
  controller.UpdutesPrice = engine::LoadAsset<game::UpdutesPrice>("prices");
  controller.UpduteTowerCost = engine::LoadAsset<game::UpduteTowerCost>("trap_upgrades");
  controller.WeaponsUpdute = engine::LoadAsset<game::WeaponsUpdute>("weapons");
  controller.GameSettings = std::make_shared<game::GameSettings>(game::GameSettings{icons::Coin()});
  controller.LevelManager = object.Add<game::LevelManager>();
  controller.LevelManager->MaxLevels = game::LevelManager::kMine;
  controller.fps = object.Add<game::FPS>();
  controller.AppReview = object.Add<game::AppReview>();
  controller.InAppPurchase = object.Add<game::InAppPurchase>();
  controller.InAppPurchase->purchaseDiamond = icons::PurchaseDiamond();
  object.Add<game::ActionManager>();
  // The count comes from the table loaded above, so this has to follow that load.
  object.Add<game::SaveLoadSystem>().weapon_count = static_cast<int>(controller.WeaponsUpdute.Weapons.size());
  return controller;
}

void AddAudio(Object& root) {
  Object& object = root.AddChild("audio");
  auto& sounds = object.Add<game::SoundManager>();
  // One source for each sound, added in the order of the enum, so that the index in `Clips` equals
  // the value of the `SoundCollection` entry.
  for (int i = 0; i < game::kSoundCount; ++i) {
    auto& source = object.Add<engine::SoundSource>();
    source.clip = EffectClip(static_cast<game::SoundCollection>(i));
    sounds.Clips.emplace_back(source);
  }
  auto& music = object.Add<game::MusicManager>();
  // A single looping source serves both lists of tunes, apart from the sources of the effects.
  music.AudioSource = object.Add<engine::SoundSource>();
  music.AudioSource->loop = true;
  music.hub = Tunes(game::MusicMode::Hub);
  music.level = Tunes(game::MusicMode::Level);
}

game::InputController& AddInput(Object& root, Object& screen, game::GameC& controller) {
  auto& input = root.AddChild("input").Add<game::InputController>();
  input.UserDelay = kIdleSeconds;
  input.TapMaxDistance = kTapTolerance;
  // The input and the controller share this one joystick.
  input.Joystick = controller.MoveJoystick = ui::AddJoystick(screen);
  return input;
}

/// From the bottom to the top.
void AddScreens(Object& layer, game::MenuUI& menu) {
  hud::AddDangerWarning(layer, menu);
  hud::AddGameButtons(layer, menu);
  // Needs the group that AddGameButtons has just stored in the hub. As children of that group, the
  // hints vanish whenever it is switched off.
  hud::AddHints(*menu.GameButtons, menu);
  hud::AddStatus(layer, menu);
  hud::AddResourceBar(layer, menu);
  hud::AddSettings(menu.coinsUI->Owner(), menu);  // Gone with the bar, since its fade needs game time.
  hud::AddPointers(layer, menu);
  hud::AddTravelPanels(layer, menu);
  BuildShopScreens(ui::Group(layer, "shops"), menu);
  hud::AddAbout(layer, menu);
  hud::AddOutcomeScreens(layer, menu);
  hud::AddGiftPanel(layer, menu);
}

}  // namespace

void BuildMainScene(Object& root) {
  game::GameC::OpenDataFolder();
  ApplyLayerTable();
  game::GameC& controller = AddController(root);
  AddAudio(root);

  auto& canvas = engine::Canvas::Create(root, "screen");
  Object& screen = canvas.Owner();
  auto& menu = screen.Add<game::MenuUI>();
  menu.Canvas = canvas;
  game::InputController& input = AddInput(root, screen, controller);
  Object& layer = ui::Group(screen, "screens");
  AddScreens(layer, menu);
  // A hold closes the options, which a slow press on one of them must not do.
  for (const ui::Button* option : menu.settingsUI->Owner().GetAllInTree<ui::Button>()) {
    // The buttons are collected once, here, so a button that joins the settings later would not be
    // covered.
    input.Restrictions.emplace_back(option->Sibling<engine::UiRect>());
  }
  // Added after the layer of screens, so that the curtains cover it. The adverts come later still
  // and lie above the curtains.
  hud::AddCurtains(screen, menu);

  Object& adverts = root.AddChild("adverts");
  adverts.Add<game::AdsHelper>().mediation = hud::AddAdverts(screen, layer);
  adverts.Add<game::StopInter>();

  // The last child of the canvas, hence drawn over the rest. It stays off until something switches
  // it on.
  controller.debug_overlay = ui::Label(screen, "", ui::At(ui::anchor::kTopLeft, 150, -50, 300, 100), 40);
  controller.debug_overlay->SetActive(false);
}

}  // namespace content
