/*
 * Numbers the sound effects; a value is also the index of its source in `SoundManager::Clips`, so
 * the order matters.
 */
#pragma once

namespace game {

enum class SoundCollection {
  Axe_Cuts_Wood,
  Sniper_Shot,
  WoodHit,
  wood_broken,
  StepLeft,
  StepRight,
  Money_Buy,
  Money_BuyVariant,
  Money_BuyVariantTwo,
  Money_PickUp,
  Money_PickUpVariant,
  Money_PickUpVariantTwo,
  GeneratorOn,
  Zombie_Death,
  Explosion,
  Help,
  Thank_You,
  Pistol,
  machine,
  m16,
  gear,
  rat,
};
// Right only while `rat` stays last: 21 + 1 = 22.
inline constexpr int kSoundCount = static_cast<int>(SoundCollection::rat) + 1;

enum class MusicMode { Hub, Level };

}  // namespace game
