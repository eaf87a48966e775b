/*
 * Checks layout and pointer handling of the user interface on a simulated screen. Each test puts
 * elements on a canvas that already holds a joystick, feeds pointer actions in screen pixels, and
 * looks at clicks, stick direction, event order or positions. Elements are placed in canvas units
 * from the centre, and on the 540 by 960 screen one unit is half a pixel. So a 200 by 200 button
 * in the middle covers 100 by 100 pixels around (270, 480).
 */
#include "engine/ui/canvas.h"

#include "engine/platform/device.h"
#include "engine/platform/pointer.h"
#include "engine/ui/button.h"
#include "engine/ui/grid_layout.h"
#include "engine/ui/joystick.h"
#include "engine/ui/scroll_view.h"
#include "support/fixture.h"

namespace {

using namespace engine;
using support::IsNear;
using testing::ElementsAre;

// Logs every press, release, click, drag and drop it receives as "name event", so that tests can
// check both the receiver and the order.
class Witness : public Component, public PressHandler, public DragHandler, public DropHandler {
 public:
  explicit Witness(std::vector<std::string>& log) : log_(log) {}

 private:
  void WhenPressed(const PointerEvent&) override { Note("press"); }
  void WhenReleased(const PointerEvent&) override { Note("release"); }
  void WhenClicked(const PointerEvent&) override { Note("click"); }
  void WhenDragged(const PointerEvent&) override { Note("drag"); }
  void WhenDropped(const PointerEvent&) override { Note("drop"); }
  void Note(const std::string& what) { log_.push_back(Owner().Name() + " " + what); }

  std::vector<std::string>& log_;
};

class Canvases : public support::Fixture {
 protected:
  static Object& Element(Object& parent, Vec2 position, Vec2 size, std::string name = "element") {
    return UiRect::Create(parent, std::move(name), Placement::Centered(position, size)).Owner();
  }

  Button& AddButton(Object& element) {
    Button& button = element.Add<Button>();
    button.OnClick.Add([this] { ++clicks; });
    return button;
  }

  Object& canvas = Canvas::Create(Make([](Object&) {}), "canvas").Owner();
  // Has to stay declared after canvas, which it is built on. As the first child it lies behind all
  // that the tests add later.
  Joystick& stick = UiRect::Create(canvas, "stick").Owner().Add<Joystick>();
  int clicks = 0;
};

TEST_F(Canvases, AnchoredElementsKeepToTheirCornerOnEveryScreen) {
  Object& hidden = UiRect::Create(canvas, "margin", Placement::Filling({20, 20})).Owner();
  hidden.SetActive(false);
  const Template<UiRect> corner("corner", [](Object& object) {
    object.Add<UiRect>().Place(Placement::At(anchor::kTopRight, {-80, -180}, {100, 100}));
  });
  // Spawned under an inactive parent, the element must still find its place once the parent is
  // switched on.
  UiRect& spawned = corner.SpawnUnder(hidden);
  hidden.SetActive(true);

  // The expected scales fit the smaller of width / 1080 and height / 1920: for 360 by 800 that is
  // 1/3 rather than 0.42. The margin's 20 units and the corner's (80, 180) add up to the (100,
  // 200) below.
  for (const auto& [screen, scale] :
       {std::pair{Vec2(540, 960), 0.5F}, {Vec2(360, 800), 1 / 3.0F}, {Vec2(1920, 960), 0.5F}}) {
    Screen::Resize(screen.x, screen.y);
    EXPECT_THAT(spawned.Position(), IsNear(Vec3(screen - Vec2(100, 200) * scale, 0), 0.01F));
    EXPECT_NEAR(spawned.ScreenRect().Size().x, 100 * scale, 0.01F);
  }
  // Ten pixels from the corner of the 1920 by 960 screen are 20 units, exactly the margin, so the
  // anchored position is zero.
  spawned.Owner().SetPosition({1910, 950, 0});
  EXPECT_THAT(Vec3(spawned.AnchoredPosition(), 0), IsNear(kZero, 0.01F));
}

TEST_F(Canvases, AButtonClicksOnlyWhenPressedAndReleasedOnItAndNeverMovesTheStick) {
  Button& button = AddButton(Element(canvas, {}, {200, 200}));
  Element(canvas, {}, {400, 400}, "label that lets the pointer through");
  EXPECT_TRUE(Click(button));
  EXPECT_EQ(clicks, 1);

  // Pressed on the button and let go 80 pixels outside its edge: no click, and the stick gets
  // nothing of the drag.
  Press({270, 480});
  MovePointer({400, 480});
  EXPECT_EQ(stick.Direction(), Vec2());
  Release();
  Drag({400, 480}, {270, 480});
  // A disabled button still keeps the press from the stick behind it.
  button.SetInteractable(false);
  Press({270, 480});
  EXPECT_FALSE(stick.IsHeld());
  Release();
  button.SetInteractable(true);
  Element(canvas, {}, {400, 400}).Require<UiRect>().blocks_pointer = true;
  Tap({270, 480});
  EXPECT_EQ(clicks, 1);
}

TEST_F(Canvases, ADragThatAPanelPassesOnGoesToTheStickPastAButtonBeneath) {
  AddButton(Element(canvas, {}, {200, 200}, "button beneath"));
  UiRect& panel = Element(canvas, {}, {400, 400}, "panel").Require<UiRect>();
  panel.blocks_pointer = true;
  // The panel keeps presses from the button beneath, but hands the drag on to the stick behind
  // both.
  panel.passes_drags = true;
  Press({270, 480});
  MovePointer({270, 380});
  EXPECT_TRUE(stick.IsHeld());
  EXPECT_LT(stick.Direction().y, 0);
  Release();
  EXPECT_EQ(clicks, 0);
}

TEST_F(Canvases, TwoClicksWithinOneFrameBothCount) {
  AddButton(Element(canvas, {}, {200, 200}));
  for (int i = 0; i < 2; ++i) {
    Pointer::Feed(PointerAction::kPress, {270, 480});
    Pointer::Feed(PointerAction::kRelease, {270, 480});
  }
  Step();
  // Only the first press has been taken in so far, although all four events were fed at once.
  // Spreading them over frames keeps a quick tap from vanishing; the three further frames handle
  // the rest.
  EXPECT_TRUE(Pointer::WasPressed() && Pointer::IsDown());
  Step(3);
  EXPECT_EQ(clicks, 2);
}

TEST_F(Canvases, TheStickStartsUnderTheThumbAndLetsGoWhenSwitchedOff) {
  stick.radius = 100;
  Press({100, 700});
  EXPECT_EQ(stick.Direction(), Vec2());
  // 25 pixels are 50 units, half the radius. The centre is where the press landed, and a longer
  // pull, as below, is cut to length 1.
  MovePointer({125, 700});
  EXPECT_EQ(stick.Direction(), Vec2(0.5F, 0));
  MovePointer({100, 100});
  EXPECT_EQ(stick.Direction(), Vec2(0, -1));
  // The pointer is still down when the stick comes back, but the stick has to wait for a new
  // press.
  stick.SetActive(false);
  stick.SetActive(true);
  MovePointer({300, 300});
  EXPECT_EQ(stick.Direction(), Vec2());
}

TEST_F(Canvases, EventsRiseToTheFirstHandlerAndReleaseComesBeforeDrop) {
  std::vector<std::string> log;
  Object& left = Element(canvas, {-200, 0}, {200, 200}, "left");
  Object& right = Element(canvas, {200, 0}, {200, 200}, "right");
  left.Add<Witness>(log);
  right.Add<Witness>(log);
  // This child blocks the pointer without handling anything, so its events climb to the witness on
  // its parent.
  Element(left, {}, {100, 100}).Require<UiRect>().blocks_pointer = true;
  Drag(MiddleOf(left), MiddleOf(right));
  EXPECT_THAT(log, ElementsAre("left press", "left drag", "left drag", "left release", "right drop"));

  log.clear();
  Press(MiddleOf(left));
  // The pressed element dies before the release, which must then reach nobody.
  left.Destroy();
  Step();
  Release();
  EXPECT_THAT(log, ElementsAre("left press"));
}

TEST_F(Canvases, AGridCanKeepAShortLastRowToTheRight) {
  Object& box = Element(canvas, {}, {});
  GridLayout& grid = box.Add<GridLayout>();
  grid.cell_size = {100, 100};
  grid.columns = 3;
  std::vector<Object*> cells;
  for (int i = 0; i < 5; ++i) cells.push_back(&Element(box, {}, {}));
  Step();
  const Vec2 first = MiddleOf(*cells[0]);
  EXPECT_EQ(MiddleOf(*cells[3]).x, first.x);
  // Five cells in three columns leave two in the last row. They move from under the first and
  // second cell to under the second and third.
  grid.last_row_right = true;
  Step();
  EXPECT_EQ(MiddleOf(*cells[0]), first) << "a full row is as before";
  EXPECT_EQ(MiddleOf(*cells[3]).x, MiddleOf(*cells[1]).x);
  EXPECT_EQ(MiddleOf(*cells[4]).x, MiddleOf(*cells[2]).x);
}

TEST_F(Canvases, AGridScrollsToItsEndWithoutClickingWhatIsDragged) {
  Object& window = Element(canvas, {}, {400, 400});
  UiRect& content = UiRect::Create(window, "content", {anchor::kTop, anchor::kTop, anchor::kTop});
  window.Add<ScrollView>().content = content;
  GridLayout& grid = content.Owner().Add<GridLayout>();
  grid.cell_size = {200, 200};
  grid.columns = 2;
  std::vector<Button*> cells;
  for (int i = 0; i < 8; ++i) cells.push_back(&AddButton(Element(content.Owner(), {}, {})));
  Step();
  // The window spans y from 380 to 580, so a first-row cell, 100 pixels high, has its middle at
  // 530. The last cell's middle starts at 230, outside the window, and cannot be clicked.
  EXPECT_EQ(MiddleOf(cells[1]->Owner()), Vec2(320, 530));
  EXPECT_FALSE(Click(*cells[7]));

  // The drag covers 70 pixels, and the content coasts on to its limit: 400 pixels of rows in a 200
  // pixel window scroll by 200, which takes the last cell from 230 to 430.
  Drag({320, 400}, {320, 470});
  RunFor(2);
  EXPECT_EQ(clicks, 0);
  EXPECT_EQ(MiddleOf(cells[7]->Owner()), Vec2(320, 430));
  EXPECT_TRUE(Click(*cells[7]));
}

}  // namespace
