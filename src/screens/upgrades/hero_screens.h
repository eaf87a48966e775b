/*
 * Declares the hero's two upgrade screens, each pairing two rows with the widgets they write to.
 * The base class drives them: it calls Rows to write labels and follow currencies, then
 * RefreshButtons, because these rows carry their own buttons and the base leaves those alone.
 */
#pragma once

#include "screens/upgrades/upgrade_screen.h"

namespace game {

/// The hero's health and running speed.
class HealUI : public UpgradeScreen {
 public:
  engine::Ref<engine::Button> hp, speed;
  // One step is added to the saved percentage for each level bought, and the label shows the step
  // times the next level: a step of 5 at level 2 reads 15.
  float hpStep = 0, moveStep = 0;
  engine::Ref<engine::Text> hpPrice, moveSpeedPrice;
  engine::Ref<engine::Text> hpLevel, moveSpeedLevel;
  engine::Ref<engine::Text> hpbonus, moveSpeedBonus;
  engine::Ref<engine::Object> hpPricePanel, moveSpeedPricePanel;

  HealUI() : UpgradeScreen("healshop") {}

  void MaxHp();
  void MoveSpeed();
  void ButtonStatus(int coins);

 private:
  void InitInternal() override;
  void ShowInternal() override;
  std::array<UpgradeRow, 2> Rows() override { return {HpRow(), SpeedRow()}; }
  void RefreshButtons() override;

  UpgradeRow HpRow();
  UpgradeRow SpeedRow();

  // ShowInternal can lift this to 20; it must not exceed the length of HpPrice.
  int maxStep = 10;  // Health levels on sale.
};

/// The hero's damage and shooting speed.
class WeaponShopUI : public UpgradeScreen {
 public:
  engine::Ref<engine::Button> damag, shootSpeed;
  float damagStep = 0, shootSpeedStep = 0;
  engine::Ref<engine::Text> damagPrice, shootSpeedPrice;
  engine::Ref<engine::Text> damagLevel, shootSpeedLevel;
  engine::Ref<engine::Text> damagbonus, shootSpeedBonus;
  engine::Ref<engine::Object> damagPricePanel, shootSpeedPricePanel;
  engine::Ref<engine::Object> handAspd;

  WeaponShopUI() : UpgradeScreen("weaponshop") {}

  void Damag();
  void ShootSpeed();
  void ButtonStatus(int coins);

 private:
  void InitInternal() override;
  void ShowInternal() override;
  std::array<UpgradeRow, 2> Rows() override { return {DamagRow(), ShootSpeedRow()}; }
  void RefreshButtons() override;

  UpgradeRow DamagRow();
  UpgradeRow ShootSpeedRow();
};

}  // namespace game
