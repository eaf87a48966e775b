/*
 * Takes a tutorial page through start, activation and completion. `StartPage` chooses by
 * `ActivateMode` when `ActivatePage` runs: at once, after a delay, on a matching event, or not by
 * itself. `CompletePage` hides the page and its finger, then raises `OnComplite`, by which the
 * book moves on. The confirm page wraps these steps to hook its button and block others meanwhile.
 */
#include "core/book/tutorial_page.h"

#include "core/book/tutorial_book.h"
#include "core/book/tutorial_triggers.h"
#include "core/forms/world_arranged_form.h"
#include "core/routines/routine_template.h"
#include "engine/ui/button.h"

namespace game {
namespace {

void Fire(engine::Ref<TriggerElement> trigger) {
  if (trigger) trigger->Activate();
}

std::uint32_t BitOf(std::size_t button) { return 1U << (button % 32); }

}  // namespace

void TutorialPage::StartPage() {
  switch (ActivateMode) {
    case ActivateMode::Delay:
      // On the book, since a page that waits hidden could not run a routine.
      RoutineTemplate::WaitAndDoRoutine(*book_, Delay, [page = engine::Ref(this)] { page->ActivatePage(); });
      break;
    case ActivateMode::Event:
      TriggetTutorialEvent::OnActivate.Add(this, &TutorialPage::CheckEventID);
      break;
    case ActivateMode::Instant:
      ActivatePage();
      break;
    case ActivateMode::None:
      break;
  }
  // An instant page has already fired its activation trigger by now.
  Fire(OnStartTrigger);
}

void TutorialPage::ActivatePage() {
  Show();
  if (FingerPos) finger = ShowFinger(FingerPos->Position(), CoordMode::Canvas);
  OnActivate.Raise();
  Fire(OnActivateTrigger);
}

void TutorialPage::CompletePage() {
  Hide();
  if (finger) finger->Hide();
  // The book starts the next page inside this call, so that page's start trigger can fire before
  // this page's completion trigger.
  OnComplite.Raise();
  Fire(OnCompleteTrigger);
}

WorldArrangedForm* TutorialPage::ShowFinger(engine::Vec3 pos, CoordMode mode) {
  return book_->ShowFingerFunc(pos, mode, FingerMode);
}

void TutorialPage::CheckEventID(int id) {
  // A number other than the book's position leaves the page subscribed and waiting.
  if (!book_->CheckEventID(id)) return;
  TriggetTutorialEvent::OnActivate.Remove(this, &TutorialPage::CheckEventID);
  ActivatePage();
}

void TutorialConfirmButtonPage::StartPage() {
  // Cleared before the branch, since a skipped page goes straight to `CompletePage`, which reads
  // it.
  buttonStates = 0;
  if (ConfirmButton->IsActive()) {
    TutorialPage::StartPage();
  } else {
    CompletePage();
  }
}

void TutorialConfirmButtonPage::ActivatePage() {
  ConfirmButton->OnClick.Add(this, &TutorialConfirmButtonPage::CompletePage);
  for (std::size_t i = 0; i < DisabledButtons.size(); ++i) {
    // A button that was already disabled gets no bit, so that completion does not enable it.
    if (!DisabledButtons[i]->IsInteractable()) continue;
    buttonStates |= BitOf(i);
    DisabledButtons[i]->SetInteractable(false);
  }
  TutorialPage::ActivatePage();
}

void TutorialConfirmButtonPage::CompletePage() {
  ConfirmButton->OnClick.Remove(this, &TutorialConfirmButtonPage::CompletePage);
  for (std::size_t i = 0; i < DisabledButtons.size(); ++i) {
    if ((buttonStates & BitOf(i)) != 0) DisabledButtons[i]->SetInteractable(true);
  }
  TutorialPage::CompletePage();
}

}  // namespace game
