/*
 * Builds the column of settings buttons at the top left and the hidden about dialog, and gives the
 * form of each to the menu. The settings buttons come from one lambda that moves down a step per
 * call, so the order of the calls is the order on screen.
 */
#include "content/art/icons.h"
#include "content/screens/hud/hud.h"
#include "content/screens/hud/parts.h"
#include "screens/hud/about_ui.h"
#include "screens/hud/settings_ui.h"

namespace content::hud {

using game::SettingsUI;
using ui::At;

void AddSettings(Object& layer, game::MenuUI& menu) {
  Object& group = ui::Group(layer, "settings", At(ui::anchor::kTopLeft, 84, -84, 0, 0));
  auto& settings = group.Add<SettingsUI>();
  menu.settingsUI = settings;

  // Serves both as the position of the next button and as the mark of the first call: the cog sits
  // at 0, the others at -132, -264, -396 and -528.
  float y = 0;
  const auto add = [&](const char* name, const engine::Sprite& icon, engine::Ref<ui::Image>& image,
                       void (SettingsUI::*handler)()) -> ui::Button& {
    // Must be read before y moves. The cog alone is grey and starts active, while the buttons
    // below it start inactive.
    const bool is_cog = y == 0;
    ui::Button& button = ui::BlankButton(group, name, At(0, y, 120, 124), is_cog ? ui::kGrey : ui::kBlue);
    image = ui::Picture(ui::FaceOf(button), icon, ui::Inside(15));
    button.OnClick.Add(&settings, handler);
    button.SetActive(is_cog);
    y -= 132;
    return button;
  };
  settings.settingsButton = add("settings", icons::Settings(), settings.settings, &SettingsUI::OnClickOnSettings);
  // The assignment inside the argument keeps the "on" sprite in the form and passes that same
  // sprite on as the button's first picture.
  settings.soundButton = add("sound", settings.soundOn = icons::Sound(true), settings.sound, &SettingsUI::OnSoundClick);
  settings.musicButton = add("music", settings.musicOn = icons::Music(true), settings.music, &SettingsUI::OnMusicClick);
  settings.vibrationButton = add("vibration", settings.vibrationOn = icons::Vibration(true), settings.vibration,
                                 &SettingsUI::OnVibrationClick);
  settings.aboutButton = add("about", icons::Info(), settings.about, &SettingsUI::OnAboutClick);
  settings.soundOff = icons::Sound(false);
  settings.musicOff = icons::Music(false);
  settings.vibrationOff = icons::Vibration(false);
}

void AddAbout(Object& layer, game::MenuUI& menu) {
  auto& about = Hidden<game::AboutUI>(ui::Group(layer, "about"));
  menu.aboutUI = about;
  about.BlockGameInput = true;
  ui::Backdrop(about.Owner());
  Object& panel = ui::Panel(about.Owner(), At(0, 0, 860, 1010), "ABOUT");
  ui::PopIn(panel);
  ui::Picture(panel, HeroIcon(), At(0, 260, 320, 320));
  ui::Label(panel, "FERROWICK", At(0, 50, 700, 90), 88, ui::kOrange);
  ui::Note(panel, "Build your farm, keep the lights on", At(0, -40, 760, 50));
  ui::Note(panel, "and hold the gates.", At(0, -92, 760, 50));
  // The form only receives these buttons here; unlike the settings buttons, they get no click
  // handler in this function.
  about.PPButton = ui::TextButton(panel, "Privacy policy", At(0, -200, 600, 130), ui::kBlue);
  about.TUButton = ui::TextButton(panel, "Terms of use", At(0, -345, 600, 130), ui::kBlue);
  about.Notice = ui::Note(panel, "These pages are not online yet.", At(0, -443, 760, 50));
  about.Notice->SetActive(false);
  about.CloseButton = ui::CloseButton(panel);
}

}  // namespace content::hud
