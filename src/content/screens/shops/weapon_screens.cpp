/*
 * Builds the three weapon screens: a quick picker, the inventory with its stats, and the dialog
 * that upgrades a gun. They share the gun buttons, the lock covers and the card counters made by
 * the helpers at the top. Lists of buttons, locks and pictures are filled in gun order, so that a
 * gun's number is also its index. The forms start hidden and get references to the texts and
 * images they will fill in. `AddWeaponScreens` builds the picker, then the inventory, then the
 * dialog, and last a hint that joins the latter two.
 */
#include <fmt/core.h>

#include "content/art/icons.h"
#include "content/art/palette.h"
#include "content/screens/shops/parts.h"
#include "content/templates/actors/guns.h"
#include "screens/hud/menu_ui.h"
#include "screens/weapons/change_weapon_ui.h"
#include "screens/weapons/inventori_ui.h"
#include "screens/weapons/upgrade_panel.h"

namespace content::shops {
namespace {

using engine::Clip;
using engine::kOne;
using ui::TextAlign;

// The picker offers guns 0 to 3, and its spacing is worked out for four: the buttons are centred
// at x = -354, -118, 118 and 354.
constexpr int kPickableGuns = 4;

// The parts of a card counter, passed on so that each screen can store them in its own form's
// fields.
struct CardCount {
  Object& root;
  ui::Image& fill;
  ui::Text& held;
  ui::Text& needed;
};

CardCount AddCardCount(Object& parent, const ui::Placement& place) {
  const ui::Bar bar = ui::AddBar(parent, place);
  const float size = place.size.y * 0.72F;
  const float width = place.size.x * 0.4F;
  // Puts the two numbers close against the slash, the left one aligned right and the right one
  // aligned left. In a bar of 740 by 72 the size is 51.8, the width 296 and the offset 166.1, so
  // each number begins about 18 from the middle, however many digits it has.
  const float offset = (width + size * 0.7F) / 2;
  ui::Label(bar.root, "/", At(0, 0, size, size), size);
  return {bar.root, bar.fill,
          ui::Label(bar.root, "", At(-offset, 0, width, size), size, engine::kWhite, TextAlign::kRight),
          ui::Label(bar.root, "", At(offset, 0, width, size), size, engine::kWhite, TextAlign::kLeft)};
}

ui::Button& AddGunButton(Object& parent, int gun, const ui::Placement& place) {
  ui::Button& button = ui::BlankButton(parent, fmt::format("weapon {}", gun), place, RarityOf(gun));
  ui::Picture(button.Owner(), GunIcon(gun), At(0, 14, place.size.y * 0.86F, place.size.y * 0.86F));
  return button;
}

// The cover fills the button and hides what was added to it before. It is returned so that the
// caller can switch it off to reveal the gun.
Object& AddCover(const ui::Button& button, const Sprite& mark) {
  Object& cover = ui::Card(button.Owner(), ui::Inside(), palette::kSlate).Owner();
  ui::Picture(cover, mark, At(0, 8, 96, 96));
  return cover;
}

game::InventoryButton& AddSlot(Object& panel, game::InventoriUI& form, int gun) {
  // Three slots to a row: gun 4 gets column 0 and row 1, which puts it at x = 0, y = -556.
  const auto column = static_cast<float>(gun % 3 - 1);
  const float row = std::floor(static_cast<float>(gun) / 3);
  ui::Button& button = AddGunButton(panel, gun, At(anchor::kTop, column * 310, -320 - row * 236, 270, 200));
  // A slot starts locked: it takes no presses, and its level and card bar are hidden. The gun's
  // number is copied into the handler, since the parameter is gone by the time of a press.
  button.SetInteractable(false);
  button.OnClick.Add(form, [&form, gun] { form.SetWeapon(gun); });

  Object& slot = button.Owner();
  auto& view = slot.Add<game::InventoryButton>();
  view.Level =
      Hidden(ui::Label(slot, "", At(anchor::kTopLeft, 84, -36, 130, 40), 34, engine::kWhite, TextAlign::kLeft));
  const CardCount cards = AddCardCount(slot, At(anchor::kBottom, 0, 42, 230, 42));
  view.Bar = Hidden(cards.root);
  view.Fill = cards.fill;
  view.Cur = cards.held;
  view.Need = cards.needed;
  view.Incognito = AddCover(button, icons::Lock());
  // Added after the cover, so the badge lies on top of it.
  view.Shine = Hidden(ui::Badge(slot, "NEW"));
  return view;
}

ui::Text& AddStat(Object& panel, float column, const Sprite& icon, const std::string& name) {
  Object& plate = ui::Plate(panel, At(anchor::kTop, (column - 1.5F) * 236, -136, 226, 116)).Owner();
  ui::Picture(plate, icon, At(-80, 28, 46, 46));
  ui::Note(plate, name, At(28, 28, 150, 34), 32, TextAlign::kLeft);
  return ui::Label(plate, "", At(0, -22, 200, 50), 48);
}

/// It leaves the upper half to the weapon stand, which the level's own camera shows.
game::InventoriUI& AddInventory(Object& layer) {
  auto& form = AddScreen<game::InventoriUI>(layer, "weapons");
  ui::Backdrop(form.Owner(), engine::kClear);
  Object& panel = AddSheet(form.Owner(), 880, "WEAPONS", ui::kOrange);
  form.Damag = AddStat(panel, 0, icons::Swords(), "Damage");
  form.Aspd = AddStat(panel, 1, icons::Speed(), "Fire rate");
  form.Range = AddStat(panel, 2, icons::Target(), "Range");
  form.Special = AddStat(panel, 3, icons::Star(), "Trait");
  // The slots must go in by gun number, because the hint below looks up the rifle's slot as
  // `form.buttons[kRifle]`.
  for (int gun = 0; gun < kGunCount; ++gun) form.buttons.emplace_back(AddSlot(panel, form, gun));

  form.updute = ui::TextButton(panel, "UPGRADE", At(anchor::kBottom, 0, 116, 460, 140));
  form.updute->OnClick.Add(&form, &game::InventoriUI::ShowUpgradePanel);
  ui::CloseButton(panel).OnClick.Add(&form, &game::InventoriUI::CloseInventory);

  // Beside the slot rather than in it, where the slots after it would cover the hand.
  Object& over_rifle = ui::Group(panel, "hint", form.buttons[kRifle]->Sibling<engine::UiRect>()->GetPlacement());
  // The group copies the placement of the rifle's slot and has the same parent, so the hand's
  // offset counts from that slot. If the slots are moved, the hint follows.
  form.selectWeaponHand = Hidden(ui::Hand(over_rifle, {70, 0}, 50));
  form.selectUpduteHand = Hidden(ui::Hand(form.updute->Owner(), {180, 10}, 90));
  return form;
}

// The number of rows already in `form.panels` sets the depth, so three calls give 720, 854 and
// 988. The row is entered only at the end; entered earlier, it would count itself and leave a gap.
// `now` and `next` are the form's own fields, filled in here.
void AddStatRise(Object& panel, game::UpgradePanel& form, const Sprite& icon, const std::string& name,
                 engine::Ref<ui::Text>& now, engine::Ref<ui::Text>& next) {
  Object& row = AddRow(panel, 720 + 134 * static_cast<float>(form.panels.size()), 120, icon, ui::kBlue);
  ui::Note(row, name, At(-190, 0, 280, 50), 48, TextAlign::kLeft);
  now = ui::Label(row, "", At(70, 0, 170, 50), 50);
  ui::Picture(row, icons::Arrow(), At(205, 0, 60, 60));
  next = ui::Gain(row, "", At(345, 0, 180, 50), 54);
  form.panels.emplace_back(row);
}

/// The weapon's picture, which jumps at a purchase and then shines.
void AddShowcase(Object& panel, game::UpgradePanel& form) {
  // The glow and the jump are on separate layers, so the gun can jump while the glow grows. The
  // glow follows "state" and raises "Hide" at the end of its clip, whereas the jump waits for its
  // trigger.
  static const engine::SharedRepertoire moves =
      engine::Repertoire()
          .When("state", 1, Clip::Once(0.4F).Scale("glory", {{0, kOne}, {1, engine::Vec3(1.7F)}}).Mark(1, "Hide"))
          .Otherwise(Clip::Loop(1).Scale("glory", {{0, kOne}}))
          .NextLayer()
          .OnTrigger("Jump", Clip::Once(0.35F).Scale("gun", {{0, kOne}, {0.35F, engine::Vec3(1.35F)}, {1, kOne}}),
                     {.fade = 0});
  Object& stand = ui::Plate(panel, At(anchor::kTop, 0, -340, 940, 500), palette::kSlate).Owner();
  // The rays are 640 across on a plate 500 high, and they grow to 1.7 times that, or 1088. Without
  // clipping they would spill over the rest of the dialog.
  stand.Require<engine::UiRect>().clips = true;
  ui::Rays(ui::Group(stand, "glory"), At(0, 0, 640, 640));
  // The group is what the jump scales, so the picture inside keeps its own size. The sprite is
  // empty until the form sets one.
  form.image = ui::Picture(ui::Group(stand, "gun"), {}, At(0, 0, 420, 420));
  form.Grade = ui::Label(stand, "", At(anchor::kTopLeft, 180, -54, 300, 60), 52, ui::kYellow, TextAlign::kLeft);

  auto& animator = stand.Add<engine::Animator>(moves);
  auto& ending = stand.Add<game::HideShine>();
  animator.real_time = true;
  animator.On("Hide", ending, &game::HideShine::Hide);
  // The form and the `HideShine` beside it hold the same animator: one starts the movements, the
  // other is called when the glow ends.
  form.shine = ending.shine = animator;
}

game::UpgradePanel& AddUpgradePanel(Object& layer) {
  auto& form = AddScreen<game::UpgradePanel>(layer, "weapon upgrade");
  Object& panel = AddDialog(form.Owner(), 1350, "", ui::kBlue);
  AddShowcase(panel, form);
  form.Name = ui::Ribbon(panel, "", At(anchor::kTop, 0, 0, 620, 120), ui::kOrange);
  for (int gun = 0; gun < kGunCount; ++gun) {
    game::UpduteIcons& looks = form.gradeIcons.emplace_back();
    // Grades count from 1 but the list from 0, so the picture for grade 3 is `Icons[2]`.
    for (int grade = 1; grade <= kGunLookCount; ++grade) looks.Icons.push_back(GunIcon(gun, grade));
  }

  ui::Note(panel, "Cards", At(anchor::kTop, -360, -654, 180, 50), 48, TextAlign::kLeft);
  const CardCount cards = AddCardCount(panel, At(anchor::kTop, 90, -654, 740, 72));
  form.fill = cards.fill;
  form.cur = cards.held;
  form.need = cards.needed;
  AddStatRise(panel, form, icons::Swords(), "Damage", form.Damag, form.NextDamag);
  AddStatRise(panel, form, icons::Speed(), "Fire rate", form.Aspd, form.NextAspd);
  AddStatRise(panel, form, icons::Target(), "Range", form.Range, form.NextRange);

  form.Buy = ui::TextButton(panel, "UPGRADE", At(anchor::kBottom, 0, 134, 500, 156));
  form.Buy->OnClick.Add(&form, &game::UpgradePanel::UpgradeWeapon);
  // The jump is set off by the press itself, not from within `UpgradeWeapon`. It relies on
  // `form.shine`, which `AddShowcase` has set by now.
  form.Buy->OnClick.Add(form, [&form] { form.shine->SetTrigger("Jump"); });
  ui::CloseButton(panel).OnClick.Add(&form, &game::UIForm::Close);
  return form;
}

game::ChangeWeaponUI& AddPicker(Object& layer) {
  auto& form = AddScreen<game::ChangeWeaponUI>(layer, "weapon picker");
  Object& panel = AddSheet(form.Owner(), 370, "WEAPONS", ui::kOrange);
  for (int gun = 0; gun < kPickableGuns; ++gun) {
    ui::Button& button = AddGunButton(panel, gun, At((static_cast<float>(gun) - 1.5F) * 236, -20, 200, 200));
    button.OnClick.Add(form, [&form, gun] { form.SetWeapon(gun); });
    // Only the pistol can be pressed at the start. Every button gets a cover, the pistol's
    // included, so that `locks` and `buttons` share their indices; the pistol's is simply switched
    // off.
    button.SetInteractable(gun == kPistol);
    form.buttons.emplace_back(button);
    form.locks.emplace_back(AddCover(button, icons::Lock()));
    form.locks.back()->SetActive(gun != kPistol);
  }
  ui::CloseButton(panel).OnClick.Add(&form, &game::UIForm::Close);
  return form;
}

}  // namespace

void AddWeaponScreens(Object& layer, game::MenuUI& menu) {
  menu.ChangeWeaponUI = AddPicker(layer);
  menu.InventoriUI = AddInventory(layer);
  menu.UpgradePanel = AddUpgradePanel(layer);
  // The inventory's hint carries on in the next screen, so its hand sits on the dialog's button.
  // Both forms must be in the menu before this line, which reaches them through it.
  menu.InventoriUI->selectUpduteWeaponHand = Hidden(ui::Hand(menu.UpgradePanel->Buy->Owner(), {190, 10}, 80));
}

}  // namespace content::shops
