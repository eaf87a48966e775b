/*
 * Runs the tutorial pages in order, with `currTutorialNumber` as the position and `PassedPages` in
 * the save as its lasting copy. The first showing loads the position and starts that page. When
 * the page raises `OnComplite`, `NextPage` advances, saves and starts the following one.
 * Initialisation has to come first, since the pages reach the book through `book_`.
 */
#include "core/book/tutorial_book.h"

#include "core/forms/world_arranged_form.h"
#include "core/save/sls.h"
#include "core/triggers/trigger_element.h"

namespace game {

WorldArrangedForm* TutorialBook::ShowFingerFunc(engine::Vec3 pos, CoordMode coord, FingerMode side) {
  if (side == FingerMode::None) return nullptr;
  WorldArrangedForm* finger = (side == FingerMode::Right ? FingerRight : FingerLeft).Get();
  if (!finger) return nullptr;
  if (coord == CoordMode::Canvas) {
    finger->SetCanvasPosition(pos);
  } else {
    finger->SetWorldPosition(pos);
  }
  finger->Show();
  return finger;
}

void TutorialBook::ResetUncomplited() {
  const TutorialPage* page = GetCurrentPage();
  if (page && page->CancelPage != TutorialPage::kNoCancelPage)
    SLS::Data().TutorialData.PassedPages.Set(page->CancelPage);
}

void TutorialBook::TryCompletePage(int id) {
  TutorialPage* page = GetCurrentPage();
  if (page && CheckEventID(id)) page->CompletePage();
}

TutorialPage* TutorialBook::GetCurrentPage() const {
  return currTutorialNumber >= 0 && currTutorialNumber < std::ssize(Items) ? Items[currTutorialNumber].Get() : nullptr;
}

void TutorialBook::InitInternal() {
  for (const auto& page : Items) {
    page->book_ = this;
    page->Init();
  }
  for (const auto& finger : {FingerLeft, FingerRight}) {
    if (finger) finger->Init();
  }
}

void TutorialBook::ShowInternal() {
  UIForm::ShowInternal();
  // Later showings find the position already set and must not start the current page a second
  // time.
  if (currTutorialNumber != kNotStarted) return;
  currTutorialNumber = SLS::Data().TutorialData.PassedPages.Value();
  if (!StartCurrentPage() && OnSkipTutorial) OnSkipTutorial->Activate();
}

bool TutorialBook::StartCurrentPage() {
  TutorialPage* page = GetCurrentPage();
  if (!page) return false;
  // Subscribed before the start, because a page may complete within `StartPage`, as a confirm page
  // does when its button is hidden.
  page->OnComplite.Add(this, &TutorialBook::NextPage);
  page->StartPage();
  return true;
}

void TutorialBook::NextPage() {
  GetCurrentPage()->OnComplite.Remove(this, &TutorialBook::NextPage);
  // With three pages, completing page 2 saves 3; `GetCurrentPage` is then null and nothing more
  // starts.
  SLS::Data().TutorialData.PassedPages.Set(++currTutorialNumber);
  StartCurrentPage();
}

}  // namespace game
