/*
 * Declares the squad's upgrade screens, each with two rows built from its widgets, its steps and
 * the saved game. The base class asks for the rows, writes their labels and handles payment; a
 * screen with buttons of its own overrides RefreshButtons to switch them.
 */
#pragma once

#include "screens/upgrades/upgrade_screen.h"

namespace game {

/// Hires fighters.
class RecrutingUI : public UpgradeScreen {
 public:
  engine::Ref<engine::Button> melee, shooter;
  // One level is one fighter, so a step of 1 makes the bonus label show how many of that kind
  // there will be after the next hire.
  float meleeStep = 1, shooterStep = 1;
  engine::Ref<engine::Text> meleePrice, shooterPrice;
  engine::Ref<engine::Text> meleeLevel, shooterLevel;
  engine::Ref<engine::Text> meleebonus, shooterBonus;
  engine::Ref<engine::Object> meleePricePanel, shooterPricePanel;

  RecrutingUI() : UpgradeScreen("recruting") {}

  void RecrutMelee();
  void RecrutShooter();
  void ButtonStatus();

 private:
  std::array<UpgradeRow, 2> Rows() override { return {MeleeRow(), ShooterRow()}; }
  void RefreshButtons() override { ButtonStatus(); }

  UpgradeRow MeleeRow();
  UpgradeRow ShooterRow();
};

/// The recruits' damage and health.
class FriendUpdute : public UpgradeScreen {
 public:
  float damageStep = 0, HpStep = 0;
  engine::Ref<engine::Text> damagePrice, hpPrice;
  engine::Ref<engine::Text> damageLevel, hpLevel;
  engine::Ref<engine::Text> damagebonus, hpBonus;
  // Refresh takes the buttons for these rows from the panels, which is why the class has no button
  // members and no RefreshButtons.
  engine::Ref<engine::Object> damagePricePanel, hpPricePanel;

  FriendUpdute() : UpgradeScreen("updute_recruting") {}

  void UpduteDamage();
  void UpduteHp();

 private:
  std::array<UpgradeRow, 2> Rows() override { return {DamageRow(), HpRow()}; }

  UpgradeRow DamageRow();
  UpgradeRow HpRow();
};

/// The dog's damage and health.
class DogUI : public UpgradeScreen {
 public:
  engine::Ref<engine::Button> damag, hp;
  float damagStep = 0, hpStep = 0;
  engine::Ref<engine::Text> damagePrice, hpPrice;
  engine::Ref<engine::Text> damageLevel, hpLevel;
  engine::Ref<engine::Text> damageBonus, hpBonus;
  engine::Ref<engine::Object> damagePanel, hpPanel;
  // Raised after a paid training, once the new level and percentage are stored.
  engine::Event<> UpduteDog;

  void UpduteDamage() { Train(DamageRow()); }
  void UpduteHp() { Train(HpRow()); }
  void ButtonStatusFood(int food);

 private:
  void InitInternal() override;
  std::array<UpgradeRow, 2> Rows() override { return {DamageRow(), HpRow()}; }
  void RefreshButtons() override;

  void Train(const UpgradeRow& row);
  UpgradeRow DamageRow();
  UpgradeRow HpRow();
};

}  // namespace game
