/*
 * Flips the saved sound, music and vibration flags and fades the option buttons in and out. A
 * click writes the save first and then calls ApplySettings, which redraws the icons from the save,
 * so no second copy of the flags is kept here. Opening and closing both run through Fade, and its
 * callers stop the running routines first so that two fades don't write the same alphas.
 */
#include "screens/hud/settings_ui.h"

#include "core/forms/ui_form.h"
#include "core/input/input_controller.h"
#include "core/save/sls.h"
#include "engine/platform/device.h"
#include "engine/scene/clock.h"
#include "engine/ui/button.h"
#include "engine/ui/image.h"
#include "screens/hud/menu_ui.h"

namespace game {

namespace {

constexpr float kFadeSeconds = 0.2F;

void Flip(StoredValue<bool>& setting) { setting.Set(!setting.Value()); }

}  // namespace

void SettingsUI::OnClickOnSettings() {
  settingsOpened = !settingsOpened;
  StopAllRoutines();
  StartRoutine(Fade(settingsOpened));
}

void SettingsUI::OnSoundClick() {
  Flip(SLS::Data().Settings.SoundEnabled);
  ApplySettings();
}

void SettingsUI::OnMusicClick() {
  Flip(SLS::Data().Settings.MusicEnabled);
  ApplySettings();
}

void SettingsUI::OnVibrationClick() {
  Flip(SLS::Data().Settings.VibrationEnabled);
  ApplySettings();
}

void SettingsUI::OnAboutClick() { MenuUI::Instance->aboutUI->Show(); }

void SettingsUI::AutoHide() {
  if (settingsOpened) OnClickOnSettings();
}

void SettingsUI::ShowSettingsButton() { settings->SetActive(true); }

void SettingsUI::HideSettingsButton() {
  settings->SetActive(false);
  StopAllRoutines();
  StartRoutine(Fade(false));
}

void SettingsUI::Init() {
  ApplySettings();
  Tint(*settingsButton, *settings, 1);
  // The start of a hold closes an open menu; AutoHide does nothing when the menu is already
  // closed.
  InputController::Instance->OnHoldStart.Add(*this, [this](engine::Vec2 /*position*/) { AutoHide(); });
}

void SettingsUI::ApplySettings() {
  const SettingsData& saved = SLS::Data().Settings;
  sound->sprite = saved.SoundEnabled.Value() ? soundOn : soundOff;
  music->sprite = saved.MusicEnabled.Value() ? musicOn : musicOff;
  vibration->sprite = saved.VibrationEnabled.Value() ? vibrationOn : vibrationOff;
  engine::Haptics::SetEnabled(saved.VibrationEnabled.Value());
}

void SettingsUI::SetOptionsActive(bool active) {
  for (const auto& option : {soundButton, musicButton, vibrationButton, aboutButton}) option->SetActive(active);
}

void SettingsUI::SetOptionsAlpha(float factor) {
  Tint(*soundButton, *sound, factor);
  Tint(*musicButton, *music, factor);
  Tint(*vibrationButton, *vibration, factor);
  Tint(*aboutButton, *about, factor);
}

// Scales from the configured alpha, not the current one, so repeated calls don't add up: a
// background alpha of 0.5 at factor 0.4 gives 0.2.
void SettingsUI::Tint(engine::Button& button, engine::Image& icon, float factor) const {
  button.Owner().Require<engine::Image>().color.a = backgroundAlpha * factor;
  icon.color.a = imagesAlpha * factor;
}

engine::Routine SettingsUI::Fade(bool open) {
  // Options must be active before they can be seen fading in. When closing, they stay active until
  // the loop has ended.
  if (open) SetOptionsActive(true);
  for (float t = 0; t < 1; t += engine::Clock::Delta() / kFadeSeconds) {
    SetOptionsAlpha(open ? t : 1 - t);
    co_await engine::NextFrame{};
  }
  // The loop leaves before it draws the end value. With steps of 0.25 the last factor drawn is
  // 0.75 on opening, so the exact end is set here.
  SetOptionsAlpha(open ? 1 : 0);
  SetOptionsActive(open);
}

}  // namespace game
