/*
 * Opens the legal pages on the site named in the service settings, or shows a notice when no site
 * is set. Both buttons go through one helper.
 */
#include "screens/hud/about_ui.h"

#include "engine/platform/device.h"
#include "engine/ui/button.h"
#include "engine/ui/text.h"
#include "services/services.h"

namespace game {

void AboutUI::OnPPClick() { OpenPage("/privacy-policy.html"); }

void AboutUI::OnTUClick() { OpenPage("/terms-of-use.html"); }

void AboutUI::OpenPage(const char* path) {
  const std::string& site = Services::Current().settings.site_url;
  if (site.empty()) {
    Notice->SetActive(true);
    return;
  }
  // The two paths begin with a slash and are appended as they stand, with no separator added here.
  engine::Device::OpenWebPage(site + path);
}

void AboutUI::ShowInternal() {
  ButtonUIForm::ShowInternal();
  // Clears a notice left by a tap during an earlier showing.
  Notice->SetActive(false);
}

void AboutUI::InitInternal() {
  ButtonUIForm::InitInternal();
  PPButton->OnClick.Add(this, &AboutUI::OnPPClick);
  TUButton->OnClick.Add(this, &AboutUI::OnTUClick);
}

}  // namespace game
