/*
 * Builds the guidance laid over play: the indicators that point at targets, the plate with advice
 * about a wave, the red edges of danger, and the fingers and drag hint of the tutorial. Widgets
 * are made here and handed to components that the menu hub can reach, and those decide when to
 * show them. The indicators are not built at once; PointersUI receives a template and makes them
 * from it. It also receives the rectangle of the wave plate, so the plate has to be built first.
 */
#include "content/art/icons.h"
#include "content/art/palette.h"
#include "content/art/theme_sprites.h"
#include "content/screens/hud/hud.h"
#include "content/screens/hud/parts.h"
#include "core/book/tutorial_book.h"
#include "core/book/tutorial_item.h"
#include "core/forms/gives_way_to_panels.h"
#include "core/forms/screen_effects.h"
#include "core/forms/world_arranged_form.h"
#include "engine/animation/clip_player.h"
#include "engine/ui/canvas.h"
#include "screens/battle/pointers_ui.h"
#include "screens/battle/wave_signs.h"
#include "screens/tutorial/one_hand.h"

namespace content::hud {

namespace {

using ui::At;
namespace anchor = ui::anchor;

/// The indicators' rectangle keeps this far from the sides of the screen, so that they show whole, and clear of the
/// counters at the top and the banner at the bottom.
constexpr float kPointerMargin = 90;
// Measured from the top of the screen, while the next one is measured from the bottom.
constexpr float kPointerTop = 440;
constexpr float kPointerBottom = 220;

/// Stays upright while its parent turns.
class Upright : public engine::Component {
  engine::HookOrder Order() const override { return {.late = 30}; }
  // Sets the rotation in the world, not the local one, which cancels whatever turn the parent has
  // made.
  void EachLateFrame() override { Owner().SetRotation(engine::kNoRotation); }
};

// The arrow lies to the right of the root and the disc near its middle. When the root turns, the
// arrow swings round the disc, while Upright keeps the icon level.
void BuildIndicator(Object& root) {
  root.Add<engine::UiRect>().Place(At(anchor::kBottomLeft, 0, 0, 112, 112));
  auto& indicator = Hidden<game::PointerTargetArrow>(root);
  indicator.arrow = ui::Picture(root, icons::Arrow(), At(56, 0, 76, 76), ui::kScarlet);
  Object& disc = ui::Disc(root, At(-10, 0, 112, 112), palette::kInk).Owner();
  indicator.badge = ui::Disc(disc, ui::Inside(6), ui::kScarlet);
  indicator.icon = ui::Picture(disc, icons::Dynamite(), ui::Inside(12));
  ui::Throb(indicator.icon->Owner());
  disc.Add<Upright>();
}

game::WorldArrangedForm& AddFinger(Object& book, float degrees) {
  // Anchored to the lower left corner and without size, so that its position reads as a point on
  // the canvas.
  Object& object = ui::Group(book, "finger", At(anchor::kBottomLeft, 0, 0, 0, 0));
  ui::Hand(object, {}, degrees);
  auto& finger = Hidden<game::WorldArrangedForm>(object);
  finger.rectTransform = object.Require<engine::UiRect>();
  return finger;
}

game::TutorialItem& AddMoveHint(Object& layer) {
  // Keys are fractions of the 2.6 seconds: the thumb is up at about 0.5 s, right at 1.1 s and left
  // at 1.9 s, staying within the ring of radius 128 drawn below.
  static const engine::SharedClip steer = engine::Clip::Loop(2.6F).Move(
      "thumb", {{0, {}}, {0.2F, {0, 85, 0}}, {0.42F, {85, 10, 0}}, {0.72F, {-85, 10, 0}}});
  Object& hint = ui::Group(layer, "move hint", At(anchor::kBottom, 0, 470, 0, 0));
  Object& face = ui::Group(hint, "face", At(0, 0, 0, 0));
  face.Add<game::OneHand>(/*yields=*/true);
  ui::Disc(face, At(0, 0, 280, 280), engine::kWhite.WithAlpha(0.55F));
  ui::Disc(face, At(0, 0, 256, 256), palette::kInk.WithAlpha(0.3F));
  ui::Label(face, "DRAG TO MOVE", At(0, 196, 600, 64), 60);
  Object& thumb = ui::Group(face, "thumb", At(0, 0, 0, 0));
  ui::Disc(thumb, At(0, 0, 116, 116), engine::kWhite);
  // The pivot is the fingertip, so the tilt of 25 degrees turns the hand about it and the tip
  // stays on the middle of the thumb.
  ui::Picture(thumb, icons::Hand(), {.pivot = icons::kFingertip, .size = {190, 190}})
      .Owner()
      .SetLocalRotation(engine::Euler(0, 0, 25));
  // Real time keeps the hint moving while game time is slowed or stopped.
  face.Add<engine::ClipPlayer>(steer).real_time = true;
  hint.Add<game::GivesWayToPanels>(140);
  return Hidden<game::Tutorial_Simple>(hint);
}

/// Low on the screen, between the row of buttons at the bottom and the Weapons button above it, and it lets every tap
/// through. The indicators keep off it.
engine::UiRect& AddWaveSigns(Object& layer) {
  // The plate covers 270 to 446 above the foot. The boss button below ends at 244, and the weapons
  // button above starts at 485.
  Object& group = ui::Group(layer, "wave signs", At(anchor::kBottom, 0, 358, 0, 0));
  auto& signs = group.Add<game::WaveSigns>();
  signs.plate = ui::Group(group, "plate", At(0, 0, 0, 0));
  engine::UiRect& plate =
      *ui::Plate(*signs.plate, At(0, 0, 900, 176), Color::Hex(0x2e1220, 0.78F)).Sibling<engine::UiRect>();
  signs.from = ui::Label(*signs.plate, "", At(0, 48, 860, 54), 44, ui::kYellow);
  signs.advice = ui::Label(*signs.plate, "", At(0, -4, 860, 46), 37);
  signs.reason = ui::Label(*signs.plate, "", At(0, -52, 860, 46), 37);
  // Just the plate is switched off. The component sits on the group, which stays on, so it can
  // still bring the plate up.
  signs.plate->SetActive(false);
  signs.entrance_icon = icons::Enemy();
  signs.entrance_color = ui::kScarlet;
  signs.post_icon = icons::Plus();
  signs.post_color = ui::kGreen;
  return plate;
}

}  // namespace

void AddPointers(Object& layer, game::MenuUI& menu) {
  // The margins differ, so the middle shifts as well: it moves by (220 - 440) / 2 = -110 and the
  // height shrinks by 660, which puts the edges exactly 220 above the foot and 440 below the top.
  const engine::Placement clear_of_the_hud{.anchor_min = {0, 0},
                                           .anchor_max = {1, 1},
                                           .position = {0, (kPointerBottom - kPointerTop) / 2},
                                           .size = {-2 * kPointerMargin, -kPointerTop - kPointerBottom}};
  engine::UiRect& signs = AddWaveSigns(layer);
  menu.PointersUI = Hidden<game::PointersUI>(ui::Group(layer, "pointers", clear_of_the_hud));
  menu.PointersUI->pointerTemplate = {"indicator", BuildIndicator};
  menu.PointersUI->keepClearOf.emplace_back(signs);
}

void AddDangerWarning(Object& layer, game::MenuUI& menu) {
  engine::Image& frame = ui::Picture(layer, ui::sprites::Vignette(), ui::Inside(), palette::kRed);
  auto& warning = Hidden<game::SlowMotionUI>(frame.Owner());
  warning.Frame = frame;
  warning.color = palette::kRed;
  menu.DangerUI = warning;
}

// The level's own tutorial teaches the game, so the book has no pages.
void AddHints(Object& layer, game::MenuUI& menu) {
  auto& book = Hidden<game::TutorialBook>(ui::Group(layer, "book"));
  // The fingers are children of the book and cannot show while it is off. The move hint hangs on
  // the layer instead and does not depend on the book.
  book.FingerLeft = AddFinger(book.Owner(), -25);
  book.FingerRight = AddFinger(book.Owner(), 25);
  menu.TutorialBook = book;
  menu.TutorialHint = AddMoveHint(layer);
}

}  // namespace content::hud
