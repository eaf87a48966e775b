/*
 * Forwards calls from level objects to the single instances of the game, menu, sound, adverts and
 * analytics. The level lookups build on one another, each testing the result before it, so a
 * missing level or hero gives an empty reference. The menu, battle, sound and advert calls go
 * straight through `Instance`, which must be set by then.
 */
#include "core/game/shortcuts.h"

#include <string>
#include <string_view>

#include "core/audio/sound_collection.h"
#include "core/audio/sound_manager.h"
#include "core/game/game_c.h"
#include "core/level/game_scene.h"
#include "engine/platform/device.h"
#include "engine/scene/ref.h"
#include "engine/ui/text.h"
#include "player/hero/player.h"
#include "player/hero/player_body.h"
#include "screens/hud/menu_ui.h"
#include "services/adverts/ads_helper.h"
#include "services/analytics/analytics_helper.h"

namespace game {

using engine::Ref;

Ref<GameScene> RunningLevel() { return GameScene::Current(); }

Ref<Player> Hero() {
  const Ref<GameScene> level = RunningLevel();
  return level ? level->Player : nullptr;
}

Ref<PlayerBody> HeroBody() {
  const Ref<Player> hero = Hero();
  return hero ? hero->Model : nullptr;
}

MenuUI& Menu() { return *MenuUI::Instance; }

bool InBattle() { return GameC::Instance->OnBattle; }

void PlaySound(SoundCollection sound) { SoundManager::Instance->Play(sound); }

// Without a running level there is no gate to ask, and so no pulse.
void GatedPulse(engine::HapticPulse pulse) {
  const Ref<GameScene> level = RunningLevel();
  if (level && level->HapticGate()) engine::Haptics::Pulse(pulse);
}

void RequestInterstitial(std::string_view placement) { AdsHelper::Instance->ShowInterstitial(std::string(placement)); }

// Differs from a rescue only in the last argument, "buy" against "save".
void ReportPurchase(std::string_view type, std::string_view name) {
  AnalyticsHelper::SkinUnlock(type, name, "common", "buy");
}

void ReportRescue(std::string_view type, std::string_view name) {
  AnalyticsHelper::SkinUnlock(type, name, "common", "save");
}

}  // namespace game
