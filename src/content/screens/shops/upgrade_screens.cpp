/*
 * Builds the screens where the player buys upgrades in pairs, such as health and running speed at
 * the hospital. `UpgradeSheet` makes the hidden form, the panel and the rows, and `Add` writes the
 * texts and price panel it creates straight into the form's fields. The functions below it differ
 * in their titles, icons, currencies, step values and purchase methods. `AddUpgradeScreens` calls
 * them in turn and enters the forms in the menu. The sheet object is only a builder: it goes when
 * its function returns, while the form stays on the layer.
 */
#include "content/art/icons.h"
#include "content/screens/shops/parts.h"
#include "content/templates/actors/animals.h"
#include "content/templates/actors/guns.h"
#include "content/templates/actors/squad.h"
#include "content/templates/actors/workers.h"
#include "screens/hud/menu_ui.h"
#include "screens/upgrades/hero_screens.h"
#include "screens/upgrades/squad_screens.h"
#include "screens/upgrades/worker_screens.h"

namespace content::shops {
namespace {

constexpr float kRowHeight = 190;
// A row's height plus a gap of 16, so that rows start 206 apart: at 84 and at 290 below the
// panel's top.
constexpr float kRowPitch = kRowHeight + 16;
constexpr float kFirstRow = 84;
constexpr engine::PortraitStyle kStanding{.yaw = -25, .pitch = 12, .outline = 5};

/// Fills a screen with two rows of upgrades and binds them to its form.
template <class Form>
class UpgradeSheet {
 public:
  // What the player sees of an upgrade, with the form's method that a press on its price button
  // calls.
  struct Row {
    std::string title;
    Sprite icon;
    Sprite currency;
    void (Form::*buy)();
  };

  // These refer to the form's own fields, not to copies, so what `Add` assigns here lands in the
  // form. Their order matters, as callers fill them by position, and three of the four have the
  // same type: a swapped pair would still compile.
  struct Fields {
    engine::Ref<ui::Text>& price;
    engine::Ref<ui::Text>& level;
    engine::Ref<ui::Text>& bonus;
    engine::Ref<Object>& price_panel;
  };

  // The panel's height allows for exactly two rows: 84 + 2 * 206 + 36 = 532. A third row would
  // start at 496 and run past the bottom, so a longer sheet needs another height here.
  UpgradeSheet(Object& layer, const std::string& title, Color color)
      : form(AddScreen<Form>(layer, title)),
        panel_(AddSheet(form.Owner(), kFirstRow + 2 * kRowPitch + 36, title, color)),
        color_(color) {}

  /// The button is the row's price panel, so at the last level it gives way to a star.
  ui::Button& Add(const Row& row, const Fields& fields) {
    // The count goes up after its use, so the first call gets depth 84 and the second 290. The
    // order of the calls is thus the order on the panel.
    Object& plate = AddRow(panel_, kFirstRow + kRowPitch * rows_++, kRowHeight, row.icon, color_);
    ui::Note(plate, row.title, At(-55, 42, 420, 60), 52, ui::TextAlign::kLeft);
    fields.level = ui::Label(ui::Pill(plate, At(-160, -38, 210, 62), ui::kBrown).Owner(), "", At(0, 0, 180, 60), 38);
    fields.bonus = ui::Gain(plate, "", At(52, -38, 174, 60), 54, ui::TextAlign::kLeft);

    const ui::Placement place = At(anchor::kRight, -162, 0, 290, 146);
    // The star goes in before the button and has the same centre, so the button covers it. It
    // comes into sight once the button's object is switched off.
    ui::Picture(plate, icons::Star(), At(anchor::kRight, -162, 0, 120, 120));
    const PriceButton buy = AddPriceButton(plate, row.title, place, row.currency);
    buy.button.OnClick.Add(&form, row.buy);
    fields.price = buy.tag.amount;
    fields.price_panel = buy.button.Owner();
    return buy.button;
  }

  // Must stay declared before `panel_`: members are initialised in the order of their declaration,
  // and the panel is built on this form's object.
  Form& form;

 private:
  Object& panel_;
  Color color_;
  // Rows added so far, kept as a float because it is only used to work out a depth.
  float rows_ = 0;
};

/// A row's tutorial hand comes from the side away from the other row, so that it points at this row's button alone:
/// from above on the first row, from below on the second.
Object& AddHint(const ui::Button& button, bool first_row) {
  // The hand is a child of the button, so it vanishes along with the button at the last level.
  return Hidden(first_row ? ui::Hand(button.Owner(), {-90, 44}, -140) : ui::Hand(button.Owner(), {-80, -24}, 10));
}

// Both sawmills show this picture, so it is made at the first call and then kept.
Sprite LumberjackIcon() {
  static const Sprite sprite = icons::FromModel(LumberjackModel, kStanding);
  return sprite;
}

// There is no shared sprite here, since the picture depends on the type. The type is captured by
// value, so the model function does not depend on this call's argument.
Sprite RecruitIcon(game::FriendsType type) {
  return icons::FromModel([type] { return RecruitModel(type); }, kStanding);
}

game::HealUI& AddHospital(Object& layer) {
  UpgradeSheet<game::HealUI> sheet(layer, "HOSPITAL", ui::kScarlet);
  auto& form = sheet.form;
  form.hpStep = 20;
  form.moveStep = 3;
  // `Add` returns the button for forms that keep it, as this one does in `hp` and `speed`. The
  // braces after the row hand over the fields in the order price, level, bonus, panel.
  form.hp = sheet.Add({"Health", icons::Heart(), icons::Coin(), &game::HealUI::MaxHp},
                      {form.hpPrice, form.hpLevel, form.hpbonus, form.hpPricePanel});
  form.speed = sheet.Add({"Running speed", icons::Speed(), icons::Coin(), &game::HealUI::MoveSpeed},
                         {form.moveSpeedPrice, form.moveSpeedLevel, form.moveSpeedBonus, form.moveSpeedPricePanel});
  return form;
}

game::WeaponShopUI& AddWeaponShop(Object& layer) {
  UpgradeSheet<game::WeaponShopUI> sheet(layer, "WEAPON SHOP", ui::kOrange);
  auto& form = sheet.form;
  form.damagStep = 10;
  form.shootSpeedStep = 5;
  form.damag = sheet.Add({"Damage", icons::Swords(), icons::Coin(), &game::WeaponShopUI::Damag},
                         {form.damagPrice, form.damagLevel, form.damagbonus, form.damagPricePanel});
  form.shootSpeed =
      sheet.Add({"Fire rate", GunIcon(kMachineGun), icons::Coin(), &game::WeaponShopUI::ShootSpeed},
                {form.shootSpeedPrice, form.shootSpeedLevel, form.shootSpeedBonus, form.shootSpeedPricePanel});
  // The hint needs the button that the line above has just stored. Fire rate is the second row, so
  // the hand comes from below.
  form.handAspd = AddHint(*form.shootSpeed, /*first_row=*/false);
  return form;
}

game::RecrutingUI& AddRecruiting(Object& layer) {
  UpgradeSheet<game::RecrutingUI> sheet(layer, "RECRUITS", ui::kBlue);
  auto& form = sheet.form;
  form.melee =
      sheet.Add({"Fighter", RecruitIcon(game::FriendsType::Melee), icons::Food(), &game::RecrutingUI::RecrutMelee},
                {form.meleePrice, form.meleeLevel, form.meleebonus, form.meleePricePanel});
  form.shooter =
      sheet.Add({"Shooter", RecruitIcon(game::FriendsType::Shooter), icons::Food(), &game::RecrutingUI::RecrutShooter},
                {form.shooterPrice, form.shooterLevel, form.shooterBonus, form.shooterPricePanel});
  return form;
}

game::FriendUpdute& AddTraining(Object& layer) {
  UpgradeSheet<game::FriendUpdute> sheet(layer, "SQUAD TRAINING", ui::kPurple);
  auto& form = sheet.form;
  form.damageStep = 15;
  form.HpStep = 20;
  // This form takes no buttons, so the result is dropped; it reaches its rows through the bound
  // fields alone.
  sheet.Add({"Squad damage", icons::Swords(), icons::Coin(), &game::FriendUpdute::UpduteDamage},
            {form.damagePrice, form.damageLevel, form.damagebonus, form.damagePricePanel});
  sheet.Add({"Squad health", icons::Heart(), icons::Coin(), &game::FriendUpdute::UpduteHp},
            {form.hpPrice, form.hpLevel, form.hpBonus, form.hpPricePanel});
  return form;
}

game::DogUI& AddDogSchool(Object& layer) {
  UpgradeSheet<game::DogUI> sheet(layer, "DOG SCHOOL", ui::kAqua);
  auto& form = sheet.form;
  form.damagStep = 15;
  form.hpStep = 20;
  form.damag = sheet.Add(
      {"Bite", icons::FromModel(DogModel, {.yaw = -50, .outline = 5}), icons::Food(), &game::DogUI::UpduteDamage},
      {form.damagePrice, form.damageLevel, form.damageBonus, form.damagePanel});
  form.hp = sheet.Add({"Dog health", icons::Heart(), icons::Food(), &game::DogUI::UpduteHp},
                      {form.hpPrice, form.hpLevel, form.hpBonus, form.hpPanel});
  return form;
}

game::DoorUI& AddCarpenter(Object& layer) {
  UpgradeSheet<game::DoorUI> sheet(layer, "DOORS", ui::kOrange);
  auto& form = sheet.form;
  form.doorStep = 1;
  form.WorkerUpduteStep = 10;
  // The two rows draw on different stocks: the door is paid for in boards and the repair speed in
  // coins. The currency here is only the icon on the price, so it must agree with what the
  // purchase method takes.
  sheet.Add({"Door strength", icons::Door(), icons::Board(), &game::DoorUI::UpduteDoor},
            {form.doorPrice, form.doorLevel, form.doorBonus, form.doorPanel});
  sheet.Add({"Repair speed", icons::Hammer(), icons::Coin(), &game::DoorUI::UpduteWorker},
            {form.workerPrice, form.workerLevel, form.workerBonus, form.workerPanel});
  return form;
}

game::SawMillUI& AddFirstSawmill(Object& layer) {
  UpgradeSheet<game::SawMillUI> sheet(layer, "SAWMILL", ui::kGreen);
  auto& form = sheet.form;
  form.sawSpeedStep = 5;
  form.worker = sheet.Add({"Lumberjack", LumberjackIcon(), icons::Food(), &game::SawMillUI::BuyWorker},
                          {form.workerPrice, form.workerLevel, form.workerBonus, form.workerPricePanel});
  form.saw = sheet.Add({"Saw speed", icons::Board(), icons::Coin(), &game::SawMillUI::SawSpeed},
                       {form.sawSpeedPrice, form.sawSpeedLevel, form.sawSpeedBonus, form.sawSpeedPricePanel});
  // The lumberjack is the first row, so its hand comes from above. It can be added only after
  // `form.worker` is set.
  form.hand = AddHint(*form.worker, /*first_row=*/true);
  return form;
}

game::SawMillUISecond& AddSecondSawmill(Object& layer) {
  UpgradeSheet<game::SawMillUISecond> sheet(layer, "CANYON SAWMILL", ui::kGreen);
  auto& form = sheet.form;
  form.WorkerUpduteStep = 10;
  sheet.Add({"Lumberjack", LumberjackIcon(), icons::Food(), &game::SawMillUISecond::BuyWorker},
            {form.workerPrice, form.workerLevel, form.workerBonus, form.workerPricePanel});
  // The worker speed is shown through the form's `sawSpeed` fields, though the button calls
  // `UpduteWorkers`. Look there for this row's price, level and bonus.
  sheet.Add({"Worker speed", icons::Axe(), icons::Coin(), &game::SawMillUISecond::UpduteWorkers},
            {form.sawSpeedPrice, form.sawSpeedLevel, form.sawSpeedBonus, form.sawSpeedPricePanel});
  return form;
}

}  // namespace

// Each form starts hidden, so nothing shows until one is opened. The menu's fields are how the
// forms are found afterwards.
void AddUpgradeScreens(Object& layer, game::MenuUI& menu) {
  menu.HealUI = AddHospital(layer);
  menu.WeaponShopUI = AddWeaponShop(layer);
  menu.RecrutingUI = AddRecruiting(layer);
  menu.FriendUpdute = AddTraining(layer);
  menu.DogUI = AddDogSchool(layer);
  menu.DoorUI = AddCarpenter(layer);
  menu.SawMillUIFirst = AddFirstSawmill(layer);
  menu.SawMillUISecond = AddSecondSawmill(layer);
}

}  // namespace content::shops
