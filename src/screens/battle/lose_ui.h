#pragma once

#include "core/forms/button_ui_form.h"

namespace engine {
class Text;
}  // namespace engine

namespace game {

/// The defeat screen: a revival for an advert or, after two seconds, the way to the hospital.
class LoseUI : public ButtonUIForm {
 public:
  engine::Ref<engine::Object> noThanksBtn;
  engine::Ref<engine::Text> LevelText;
  engine::Event<> WakeUp;
  engine::Event<> NoThanks;

  void WakeUpBtn();
  void NoThanksBtn();

 private:
  void ShowInternal() override;

  engine::Routine OfferRefusal();
};

}  // namespace game
