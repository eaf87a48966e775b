/*
 * Fires each gun with sound on and then off, and counts the sources left playing.
 */
#include "content/templates/actors/guns.h"
#include "engine/audio/sound_source.h"
#include "engine/scene/scenes.h"
#include "player/hero/player_body.h"
#include "player/weapons/weapon.h"
#include "support/game/game_fixture.h"

namespace {

using Voices = support::GameFixture;

TEST_F(Voices, EveryGunIsHeardUnlessSoundIsOff) {
  BootBare();
  // The count below is exact, so a tune playing as well would spoil it.
  game::SLS::Data().Settings.MusicEnabled.Set(false);
  for (const bool sound : {true, false}) {
    game::SLS::Data().Settings.SoundEnabled.Set(sound);
    for (int gun = 0; gun < content::kGunCount; ++gun) {
      Hero().SetWeapon(gun);
      RunFor(1);
      Hero().Model->CurWeapon->Shoot();
      // Two steps give the shot time to start its source before they are counted.
      Step(2);
      const auto sources = engine::Scenes::FindAll<engine::SoundSource>();
      EXPECT_EQ(std::ranges::count_if(sources, &engine::SoundSource::IsPlaying), sound ? 1 : 0) << gun;
    }
  }
}

}  // namespace
