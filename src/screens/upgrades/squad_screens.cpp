/*
 * Sells fighters for food, the fighters' bonuses for coins, and the dog's bonuses for food. Each
 * handler passes a freshly built row to Buy and calls the hero only on success, so level,
 * percentage and save are already up to date when the hero acts. The screens differ in how buttons
 * are switched: by the maximum alone for fighters, by the food held for the dog, and by the base
 * class for the fighters' bonuses.
 */
#include "screens/upgrades/squad_screens.h"

#include "core/game/game_c.h"
#include "core/save/game_data.h"
#include "engine/ui/button.h"
#include "player/hero/player.h"

namespace game {

void RecrutingUI::RecrutMelee() {
  if (Buy(MeleeRow())) Hero()->SpawnFriend(FriendsType::Melee, /*newFriend=*/true);
}

void RecrutingUI::RecrutShooter() {
  if (Buy(ShooterRow())) Hero()->SpawnFriend(FriendsType::Shooter, /*newFriend=*/true);
}

// Lack of food does not grey the buttons, since both rows set opens_shop and a press then opens
// the purchase screen.
void RecrutingUI::ButtonStatus() {
  melee->SetInteractable(!MeleeRow().IsAtMax());
  shooter->SetInteractable(!ShooterRow().IsAtMax());
  MarkWeaponShop(melee->IsInteractable());
}

// The number of fighters hired serves as the level: with 2 hired, the price is the table's third
// entry and the label reads +3. No bonus_percent is given, so a purchase changes only the food and
// the count.
UpgradeRow RecrutingUI::MeleeRow() {
  return {.view = {meleePrice, meleeLevel, meleebonus, meleePricePanel, melee},
          .prices = Prices().BuyMeleePrice,
          .currency = Game().Food,
          .level = Game().MeleeCount,
          .step = meleeStep,
          .report_name = "recrut_melee",
          .opens_shop = true,
          .unit = "",
          .hides_bonus_at_max = true};
}

UpgradeRow RecrutingUI::ShooterRow() {
  return {.view = {shooterPrice, shooterLevel, shooterBonus, shooterPricePanel, shooter},
          .prices = Prices().BuyShooterPrice,
          .currency = Game().Food,
          .level = Game().ShooterCount,
          .step = shooterStep,
          .report_name = "recrut_shooter",
          .opens_shop = true,
          .unit = "",
          .hides_bonus_at_max = true};
}

void FriendUpdute::UpduteDamage() {
  if (Buy(DamageRow())) Hero()->FiendUpdute();
}

void FriendUpdute::UpduteHp() {
  if (Buy(HpRow())) Hero()->FiendUpdute();
}

// The view names no button, so Refresh looks for one on the price panel. With opens_shop set it
// stays pressable until the panel is hidden at the maximum.
UpgradeRow FriendUpdute::DamageRow() {
  return {.view = {damagePrice, damageLevel, damagebonus, damagePricePanel},
          .prices = Prices().UpduteRecrutindDamage,
          .currency = Game().Coins,
          .level = Game().FriendBonus.DamageLevel,
          .step = damageStep,
          .bonus_percent = &Game().FriendBonus.DamagPercent,
          .report_name = "recrut_damage",
          .opens_shop = true,
          .hides_bonus_at_max = true};
}

UpgradeRow FriendUpdute::HpRow() {
  return {.view = {hpPrice, hpLevel, hpBonus, hpPricePanel},
          .prices = Prices().UpduteRecrutingHp,
          .currency = Game().Coins,
          .level = Game().FriendBonus.HpLevel,
          .step = HpStep,
          .bonus_percent = &Game().FriendBonus.HpPercent,
          .report_name = "recrut_hp",
          .opens_shop = true,
          .hides_bonus_at_max = true};
}

void DogUI::ButtonStatusFood(int food) {
  // Both rows cost food, so one amount is right for both.
  for (const UpgradeRow& row : Rows()) EnableIfAffordable(row, food);
}

void DogUI::InitInternal() { Game().Food.OnValueChanged.Add(this, &DogUI::ButtonStatusFood); }

void DogUI::RefreshButtons() { ButtonStatusFood(Game().Food.Value()); }

// A refused purchase raises no event. After a paid one, listeners of UpduteDog run before the
// hero's own update.
void DogUI::Train(const UpgradeRow& row) {
  if (!Buy(row)) return;
  UpduteDog.Raise();
  Hero()->FiendUpdute();
}

UpgradeRow DogUI::DamageRow() {
  return {.view = {damagePrice, damageLevel, damageBonus, damagePanel, damag},
          .prices = Prices().UpduteDogDamage,
          .currency = Game().Food,
          .level = Game().UpduteDogDamage,
          .step = damagStep,
          .bonus_percent = &Game().DogBonus.DamagPercent,
          .report_name = "dog_damage",
          .opens_shop = true};
}

UpgradeRow DogUI::HpRow() {
  return {.view = {hpPrice, hpLevel, hpBonus, hpPanel, hp},
          .prices = Prices().UpduteDogHp,
          .currency = Game().Food,
          .level = Game().UpduteDogHp,
          .step = hpStep,
          .bonus_percent = &Game().DogBonus.HpPercent,
          .report_name = "dog_hp"};
}

}  // namespace game
