/*
 * Builds a small tutorial book and single hint items on a canvas, and drives them by events,
 * clicks and time. The book's progress is read from the saved count of passed pages, which
 * outlives a Restart, while the widgets are made anew by each call of MakeBook. The other tests
 * cover hints that play outside a book: a typed text and three moving hands.
 */
#include "core/book/tutorial_book.h"
#include "core/book/tutorial_controller.h"
#include "core/book/tutorial_item.h"
#include "core/book/tutorial_triggers.h"
#include "core/forms/world_arranged_form.h"
#include "core/triggers/switches.h"
#include "engine/ui/canvas.h"
#include "engine/ui/image.h"
#include "engine/ui/text.h"
#include "engine/ui/ui_rect.h"
#include "support/game/game_fixture.h"

namespace game {
namespace {

using engine::Object;

class BookTest : public support::GameFixture {
 protected:
  void SetUp() override { BootBare(); }

  template <class T>
  T& Add(engine::Vec2 at = {}) {
    // The canvas is made when the first element asks for it, and later elements share it.
    if (!canvas_) canvas_ = engine::Canvas::Create(Make([](Object&) {}), "book", 99).Owner();
    return engine::UiRect::Create(*canvas_, "element", engine::Placement::Centered(at, {200, 200})).Owner().Add<T>();
  }

  /// A page that waits a second, one that waits for event 1, one for a hidden button, and one for `confirm`.
  TutorialBook& MakeBook() {
    auto& book = Add<TutorialBook>();
    confirm = Add<engine::Button>({0, 300});
    // Both members are overwritten by each call, so after a second MakeBook they refer to the new
    // book's buttons.
    other = Add<engine::Button>({0, -300});
    book.FingerRight = Add<WorldArrangedForm>();
    book.FingerRight->AutoHideOnInit = true;
    book.OnSkipTutorial = Add<TriggerObjectActive>();
    for (const ActivateMode mode : {ActivateMode::Delay, ActivateMode::Event}) {
      auto& page = Add<TutorialIntroPage>();
      page.Hint = page.Owner().AddChild("hint");
      page.ActivateMode = mode;
      page.Delay = 1;
      book.Items.emplace_back(page);
    }
    // These become pages 2 and 3. The button of page 2 is switched off, so that page cannot be
    // confirmed by a click.
    for (const auto& button : {engine::Ref(Add<engine::Button>()), confirm}) {
      auto& page = Add<TutorialConfirmButtonPage>();
      button->SetActive(button == confirm);
      page.ConfirmButton = button;
      page.DisabledButtons = {other};
      page.ActivateMode = ActivateMode::Instant;
      page.FingerMode = FingerMode::Right;
      page.FingerPos = button->Owner();
      // Leaving the book at this page takes the saved progress back to page 1.
      page.CancelPage = 1;
      book.Items.emplace_back(page);
    }
    // The flag has to be set before Init for the pages to start out hidden.
    for (const auto& page : book.Items) page->AutoHideOnInit = true;
    book.Init();
    book.Show();
    return book;
  }

  void Announce(int id) {
    auto& event = Add<TriggetTutorialEvent>();
    event.EventId = id;
    event.Activate();
  }

  static int Passed() { return SLS::Data().TutorialData.PassedPages.Value(); }

  engine::Ref<engine::Button> confirm;
  engine::Ref<engine::Button> other;

 private:
  engine::Ref<Object> canvas_;
};

TEST_F(BookTest, PlaysToItsEndAndRollsBackWhenLeftHalfWay) {
  SLS::Data().TutorialData.PassedPages.Set(0);
  TutorialBook& book = MakeBook();
  EXPECT_FALSE(book.Items[0]->IsActive());
  RunFor(1);
  EXPECT_TRUE(book.Items[0]->IsActive());
  book.TryCompletePage(0);
  // An event with another id must not open the page.
  Announce(2);
  EXPECT_FALSE(book.Items[1]->IsActive());
  Announce(1);
  EXPECT_TRUE(book.Items[1]->IsActive());
  book.TryCompletePage(1);
  // Pages 0 and 1 were completed, and page 2 was passed over because its button is hidden, which
  // makes three. Page 3 is now open, so its disabled button is locked and the finger points at
  // `confirm`.
  EXPECT_EQ(Passed(), 3);
  EXPECT_FALSE(other->IsInteractable());
  EXPECT_TRUE(book.FingerRight->IsActive());
  EXPECT_THAT(book.FingerRight->Position(), support::IsNear(confirm->Position(), 0.01F));

  Restart();
  // Page 3 was left unconfirmed, so the count fell from 3 to its CancelPage.
  ASSERT_EQ(Passed(), 1);
  TutorialBook& again = MakeBook();
  // The new book resumes at page 1, so there is no delay to sit through first.
  Announce(1);
  again.TryCompletePage(1);
  ASSERT_TRUE(Click(*confirm));
  EXPECT_TRUE(other->IsInteractable());
  EXPECT_FALSE(again.FingerRight->IsActive());

  Restart();
  // With the last page confirmed there is nothing to roll back, and a book made now finds itself
  // finished.
  EXPECT_EQ(Passed(), 4);
  EXPECT_TRUE(MakeBook().OnSkipTutorial->Activated());
}

TEST_F(BookTest, TheControllerTypesItsHintAtTheFirstLevelAndRecordsItOnce) {
  auto& hint = Add<Tutorial_TypeText>();
  hint.text = hint.Owner().Add<engine::Text>();
  hint.text->text = "Höhe";
  hint.time = 2;
  hint.timeType = Tutorial_TypeText::TimeType::FullTime;
  Add<TutorialController>().tutorialItems = {hint};
  Step();
  EXPECT_FALSE(hint.IsActive());
  GameC::Instance->OnLevelStart.Raise(1);
  // Four letters over 2 seconds is one each half second, so 1.2 seconds shows two. The "ö" takes
  // two bytes in UTF-8, so a count by bytes would cut the text in the wrong place.
  RunFor(1.2F);
  EXPECT_EQ(hint.text->text, "Hö");
  // The second end of a level must not add the item's index again.
  for (int i = 0; i < 2; ++i) GameC::Instance->OnLevelEnd.Raise(LevelResult::Win);
  EXPECT_THAT(SLS::Data().TutorialData.Passed.Value(), testing::ElementsAre(0));
}

TEST_F(BookTest, TheHandsMoveThroughTheirCycles) {
  auto& hold = Add<Tutorial_HoldToMove>();
  hold.hand = hold.Sibling<engine::UiRect>();
  auto& swipe = Add<Tutorial_Swipe>();
  swipe.hand = swipe.Owner().Add<engine::Image>();
  auto& tap = Add<Tutorial_TapToPlay>();
  tap.hand = tap.Sibling<engine::UiRect>();
  tap.circle = tap.Owner().Add<engine::Image>();
  for (TutorialItem* item : std::initializer_list<TutorialItem*>{&hold, &swipe, &tap}) item->Play();
  // The checks share one running clock: they look at 0.5, 0.8 and 2.8 seconds after Play.
  RunFor(0.5F);
  EXPECT_NEAR(tap.Owner().LocalScale().x, 0.9F, 0.01F);
  EXPECT_GT(tap.circle->color.a, 0.8F);
  EXPECT_LT(swipe.hand->color.a, 0.05F);
  RunFor(0.3F);
  EXPECT_NEAR(hold.Owner().LocalScale().x, 0.8F, 0.01F);
  EXPECT_NEAR(hold.hand->GetPlacement().pivot.x, 0, 0.05F);
  RunFor(2);
  EXPECT_NEAR(hold.Owner().LocalScale().x, 1, 0.01F);
  EXPECT_NEAR(hold.hand->GetPlacement().pivot.x, 0.5F, 0.01F);
}

}  // namespace
}  // namespace game
