#pragma once

#include <vector>

#include "core/forms/ui_form.h"

namespace engine {
class Button;
}

namespace game {

class TriggerElement;
class TutorialBook;
class WorldArrangedForm;

/// A page in `None` waits for something outside to complete it.
enum class ActivateMode { None, Instant, Event, Delay };
enum class FingerMode { None, Left, Right };
enum class CoordMode { World, Canvas };

/// One step of a `TutorialBook`: it is started, then activated and seen, then completed.
class TutorialPage : public UIForm {
 public:
  static constexpr int kNoCancelPage = -1;

  game::FingerMode FingerMode = FingerMode::None;
  engine::Ref<engine::Object> FingerPos;
  game::ActivateMode ActivateMode = ActivateMode::None;
  engine::Ref<TriggerElement> OnStartTrigger;
  engine::Ref<TriggerElement> OnActivateTrigger;
  engine::Ref<TriggerElement> OnCompleteTrigger;
  float Delay = 0;

  /// Where the book takes up again if the game ends on this page.
  int CancelPage = kNoCancelPage;

  engine::Event<> OnActivate;
  engine::Event<> OnComplite;

  virtual void StartPage();
  virtual void ActivatePage();
  virtual void CompletePage();

  WorldArrangedForm* ShowFinger(engine::Vec3 pos, CoordMode mode);

 protected:
  TutorialPage() = default;

 private:
  friend class TutorialBook;

  void CheckEventID(int id);

  engine::Ref<TutorialBook> book_;  // Set when the book is initialised.
  engine::Ref<WorldArrangedForm> finger;
};

/// Completed by a click on one button, while others are disabled. It is skipped when that button is hidden.
class TutorialConfirmButtonPage : public TutorialPage {
 public:
  engine::Ref<engine::Button> ConfirmButton;
  std::vector<engine::Ref<engine::Button>> DisabledButtons;

  void StartPage() override;
  void ActivatePage() override;
  void CompletePage() override;

 private:
  std::uint32_t buttonStates = 0;  // Bit i mod 32: this page disabled button i.
};

class TutorialIntroPage : public TutorialPage {
 public:
  bool ShowHint = true;
  engine::Ref<engine::Object> Hint;

  void ActivatePage() override {
    Hint->SetActive(ShowHint);
    TutorialPage::ActivatePage();
  }
};

}  // namespace game
