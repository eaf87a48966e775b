/*
 * Starts eating places by loading the building and then its health; the dog house also plays its
 * meal to match its state.
 */
#include "base/food/kitchen.h"

#include "core/helpers/showing.h"
#include "core/save/records.h"
#include "core/save/sls.h"

namespace game {

void EatingPlace::WhenStarted() {
  Load(Preset::kKept);
  LoadHealth();
}

BuildigInform& EatingPlace::HealthRecord() const { return SLS::Data().Game.Kitchen; }

void DogHouse::WhenStarted() {
  // Set before the base class loads, since nobody buys the dog house.
  IsBuild = true;
  EatingPlace::WhenStarted();
  SetPlaying(meet, !IsDestroy);
}

void DogHouse::SetPowered(bool powered) {
  EatingPlace::SetPowered(powered);
  SetPlaying(meet, powered);
}

}  // namespace game
