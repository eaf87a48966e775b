#pragma once

#include "core/book/tutorial_page.h"

namespace game {

/// Plays its pages one after another from its first showing on, and remembers in the save how far it got.
class TutorialBook : public UIForm {
 public:
  std::vector<engine::Ref<TutorialPage>> Items;

  /// Fired when it is first shown with every page passed.
  engine::Ref<TriggerElement> OnSkipTutorial;

  engine::Ref<WorldArrangedForm> FingerLeft;
  engine::Ref<WorldArrangedForm> FingerRight;

  /// Returns the finger that it showed, or null.
  WorldArrangedForm* ShowFingerFunc(engine::Vec3 pos, CoordMode coord, FingerMode side);

  /// Winds the save back to the current page's `CancelPage`. The running book stays where it is.
  void ResetUncomplited();

  bool CheckEventID(int id) const { return id == currTutorialNumber; }
  void TryCompletePage(int id);

  /// Null before the first showing and past the end.
  TutorialPage* GetCurrentPage() const;

 private:
  static constexpr int kNotStarted = -1;

  void InitInternal() override;
  void ShowInternal() override;
  void WhenQuitting() override { ResetUncomplited(); }

  bool StartCurrentPage();
  void NextPage();

  int currTutorialNumber = kNotStarted;
};

}  // namespace game
