/*
 * Swaps the weapon that the figure holds and shows as many of its parts as its grade has earned.
 */
#include "screens/weapons/shop_player.h"

#include "core/save/sls.h"

namespace game {

void ShopWeapon::SetGrade(int grade) {
  for (int i = 0; i < std::ssize(weaponParts) && i <= std::max(grade, 0); ++i) weaponParts[i]->SetActive(true);
}

void ShopPlayer::SetWeapon(int i) {
  for (const auto& weapon : weapons) weapon->SetActive(false);
  // Grades count from 1 and parts from 0: grade 3 shows parts 0 to 2.
  weapons.at(i)->SetGrade(SLS::Data().Game.weaponCharacteristics.at(i).Grade - 1);
  weapons[i]->SetActive(true);
}

}  // namespace game
