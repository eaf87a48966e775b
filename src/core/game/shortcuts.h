#pragma once

#include <string_view>

#include "core/audio/sound_collection.h"
#include "engine/platform/device.h"
#include "engine/scene/ref.h"

namespace game {

class GameScene;
class MenuUI;
class Player;
class PlayerBody;

// The short ways from an object of a level to the single instances.

/// These three are empty between two levels.
engine::Ref<GameScene> RunningLevel();
engine::Ref<Player> Hero();
engine::Ref<PlayerBody> HeroBody();

MenuUI& Menu();
bool InBattle();

void PlaySound(SoundCollection sound);

/// A haptic pulse, if the level's gate grants one.
void GatedPulse(engine::HapticPulse pulse);
void RequestInterstitial(std::string_view placement);
void ReportPurchase(std::string_view type, std::string_view name);
void ReportRescue(std::string_view type, std::string_view name);

}  // namespace game
