/*
 * Ties the menu's buttons and icons to one open flag. Click handlers change that flag or a saved
 * setting, and the private helpers then bring pictures and alphas into line.
 */
#pragma once

#include <array>
#include "engine/graphics/sprite.h"
#include "engine/scene/component.h"

namespace engine {
class Button;
class Image;
}  // namespace engine

namespace game {

/// The cog and the four options that fade in under it. Each button has its background image on its own object.
class SettingsUI : public engine::Component {
 public:
  // The alphas of a fully shown icon and background; a fade multiplies them by a factor from 0 to
  // 1.
  float imagesAlpha = 1;
  float backgroundAlpha = 1;
  engine::Ref<engine::Button> settingsButton;
  engine::Ref<engine::Button> soundButton;
  engine::Ref<engine::Button> musicButton;
  engine::Ref<engine::Button> vibrationButton;
  engine::Ref<engine::Button> aboutButton;
  // Which sprite of an on and off pair is shown follows from the saved flag.
  engine::Sprite soundOn;
  engine::Sprite soundOff;
  engine::Sprite musicOn;
  engine::Sprite musicOff;
  engine::Sprite vibrationOn;
  engine::Sprite vibrationOff;
  engine::Ref<engine::Image> settings;
  engine::Ref<engine::Image> sound;
  engine::Ref<engine::Image> music;
  engine::Ref<engine::Image> vibration;
  engine::Ref<engine::Image> about;

  void OnClickOnSettings();
  void OnSoundClick();
  void OnMusicClick();
  void OnVibrationClick();
  void OnAboutClick();
  void AutoHide();
  void ShowSettingsButton();
  void HideSettingsButton();

 private:
  void WhenStarted() override { Init(); }

  void Init();
  void ApplySettings();
  void SetOptionsActive(bool active);
  void SetOptionsAlpha(float factor);
  void Tint(engine::Button& button, engine::Image& icon, float factor) const;
  engine::Routine Fade(bool open);

  // Changes when a fade starts, not when it ends, so a click during a fade heads for the other
  // state.
  bool settingsOpened = false;
};

}  // namespace game
