#include "screens/hud/about_ui.h"

#include "engine/platform/device.h"
#include "engine/ui/button.h"
#include "services/services.h"

namespace game {

namespace {

void OpenPage(const char* path) { engine::Device::OpenWebPage(Services::Current().settings.site_url + path); }

}  // namespace

void AboutUI::OnPPClick() { OpenPage("/privacy-policy.html"); }

void AboutUI::OnTUClick() { OpenPage("/terms-of-use.html"); }

void AboutUI::InitInternal() {
  ButtonUIForm::InitInternal();
  PPButton->OnClick.Add(this, &AboutUI::OnPPClick);
  TUButton->OnClick.Add(this, &AboutUI::OnTUClick);
}

}  // namespace game
