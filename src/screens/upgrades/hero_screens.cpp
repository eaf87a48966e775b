/*
 * Sells the hero's upgrades for coins on two screens that share one pattern. A button handler
 * builds a row from the saved game and the price tables, hands it to Buy, and updates the hero
 * only if the purchase went through. Rows are built afresh for each use, so they pick up the
 * current settings. Button state follows the coin count, both through the coin event and through
 * RefreshButtons.
 */
#include "screens/upgrades/hero_screens.h"

#include "core/game/game_c.h"
#include "core/level/game_scene.h"
#include "core/save/game_data.h"
#include "core/save/landmarks.h"
#include "player/hero/player.h"
#include "player/hero/player_body.h"

namespace game {

void HealUI::MaxHp() {
  if (!Buy(HpRow())) return;
  Hero()->UpduteStates();
  Hero()->Model->UpduteHp();
}

void HealUI::MoveSpeed() {
  if (Buy(SpeedRow())) Hero()->UpduteStates();
}

void HealUI::ButtonStatus(int coins) {
  MarkWeaponShop(EnableIfAffordable(HpRow(), coins));
  EnableIfAffordable(SpeedRow(), coins);
}

void HealUI::InitInternal() { Game().Coins.OnValueChanged.Add(this, &HealUI::ButtonStatus); }

void HealUI::ShowInternal() {
  // Has to come before the base call, which writes the labels from HpRow: once the second heal
  // shop is built, the row offers 20 levels instead of 10.
  if (Game().Buildings[kSecondHealShopRecord].IsBuild) maxStep = UpdutesPrice::kMostHealthLevels;
  UpgradeScreen::ShowInternal();
}

void HealUI::RefreshButtons() { ButtonStatus(Game().Coins.Value()); }

// Taking the first maxStep prices is valid only while the table is at least that long; loading
// demands 20 health prices for this reason.
UpgradeRow HealUI::HpRow() {
  return {.view = {hpPrice, hpLevel, hpbonus, hpPricePanel, hp},
          .prices = std::span(Prices().HpPrice).first(maxStep),
          .currency = Game().Coins,
          .level = Game().UpduteHpLevel,
          .step = hpStep,
          .bonus_percent = &Game().PlayerBonus.HpPercent,
          .report_name = "maxHp",
          .opens_shop = true};
}

UpgradeRow HealUI::SpeedRow() {
  return {.view = {moveSpeedPrice, moveSpeedLevel, moveSpeedBonus, moveSpeedPricePanel, speed},
          .prices = Prices().MoveSpeedPrice,
          .currency = Game().Coins,
          .level = Game().UpduteMoveSpeedLevel,
          .step = moveStep,
          .bonus_percent = &Game().PlayerBonus.MoveSpeed,
          .report_name = "moveSpeed"};
}

void WeaponShopUI::Damag() {
  if (Buy(DamagRow())) Hero()->UpduteStates();
}

void WeaponShopUI::ShootSpeed() {
  if (!Buy(ShootSpeedRow())) return;
  Hero()->UpduteStates();
  // A refused purchase has returned by now and leaves the hint as it was.
  handAspd->SetActive(false);
}

void WeaponShopUI::ButtonStatus(int coins) {
  const GameScene* scene = GameScene::Current();
  // The coin event is subscribed at init, so this can run with no weapon shop in the scene; both
  // buttons then keep their state.
  if (!scene || !scene->WeaponShop) return;
  EnableIfAffordable(ShootSpeedRow(), coins);
  MarkWeaponShop(EnableIfAffordable(DamagRow(), coins));
}

void WeaponShopUI::InitInternal() { Game().Coins.OnValueChanged.Add(this, &WeaponShopUI::ButtonStatus); }

void WeaponShopUI::ShowInternal() {
  UpgradeScreen::ShowInternal();
  const UpgradeRow row = ShootSpeedRow();
  // The hint is for the first level only, and only when the coins for it are there.
  if (row.level.Value() == 0 && row.IsAffordable(Game().Coins.Value())) handAspd->SetActive(true);
}

void WeaponShopUI::RefreshButtons() { ButtonStatus(Game().Coins.Value()); }

// The shop condition is evaluated for each new row, so a press without enough coins leads to the
// purchase screen only while the inventory button is active.
UpgradeRow WeaponShopUI::DamagRow() {
  return {.view = {damagPrice, damagLevel, damagbonus, damagPricePanel, damag},
          .prices = Prices().DamagPrice,
          .currency = Game().Coins,
          .level = Game().UpduteDamagLevel,
          .step = damagStep,
          .bonus_percent = &Game().PlayerBonus.DamagPercent,
          .report_name = "damage",
          .opens_shop = IsShopIntroduced()};
}

UpgradeRow WeaponShopUI::ShootSpeedRow() {
  return {.view = {shootSpeedPrice, shootSpeedLevel, shootSpeedBonus, shootSpeedPricePanel, shootSpeed},
          .prices = Prices().ShootSpeedPrice,
          .currency = Game().Coins,
          .level = Game().UpduteShootSpeedLevel,
          .step = shootSpeedStep,
          .bonus_percent = &Game().PlayerBonus.ShootSpeed,
          .report_name = "shoot_speed"};
}

}  // namespace game
