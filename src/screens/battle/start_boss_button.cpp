#include "screens/battle/start_boss_button.h"

#include "core/game/game_c.h"
#include "core/helpers/debug_output.h"
#include "core/level/game_scene.h"
#include "core/save/sls.h"
#include "enemies/kinds/farm_monster.h"
#include "engine/animation/animator.h"
#include "engine/ui/button.h"
#include "engine/ui/image.h"
#include "engine/ui/text.h"
#include "screens/battle/start_wave_button.h"
#include "screens/hud/menu_ui.h"
#include "screens/travel/journey.h"
#include "services/adverts/ads_helper.h"
#include "services/analytics/analytics_helper.h"

namespace game {

namespace {

constexpr int kWavesPerBoss = 10;
constexpr engine::Vec3 kRestingScale{1.6F, 1.6F, 1};

}  // namespace

void StartBossButton::StartBoss() {
  AdsHelper::Instance->AfterBreak(*this, [this] { Begin(); });
}

void StartBossButton::Begin() {
  GameScene* scene = GameScene::Current();
  if (!scene) return;
  scene->StartBoss();
  GameC::Instance->OnBattle = true;
  FindBoss();
  AnalyticsHelper::StageEventStart(boss + 1, std::to_string(boss + 1));
  scene->Boss = bosses.at(boss).SpawnUnder(scene->RandomSpawnPoint());
  MenuUI::Instance->StartWaveButton->SetActive(false);
  SetActive(false);
  Hand->SetActive(false);
  ButtonStatus();
}

void StartBossButton::SetIcon() {
  FindBoss();
  bossIcon->sprite = sprites.at(boss);
  const GameData& game = SLS::Data().Game;
  if (game.TrainParts[journey::kTrainPartCount - 1] && game.World.Value() == World::First) SetActive(false);
  ButtonStatus();
}

void StartBossButton::ButtonStatus(int /*level*/) {
  FindBoss();
  const int waves_needed = kWavesPerBoss * (boss + 1);
  const bool unlocked = waves_needed < SLS::Data().Game.TotalLevel();
  animator->SetEnabled(unlocked);
  lockImage->SetActive(!unlocked);
  button->SetInteractable(unlocked);
  if (unlocked) {
    name->text = "BOSS";
    if (boss == 0) Hand->SetActive(true);
  } else {
    animator->Owner().SetLocalScale(kRestingScale);
    name->text = fmt::format("open wave {}", waves_needed);
    Hand->SetActive(false);
  }
}

void StartBossButton::WhenStarted() {
  FindBoss();
  bossIcon->sprite = sprites.at(boss);
  DebugPell::Massage(boss);
  GameData& game = SLS::Data().Game;
  if (game.PartsInTrain[journey::kLastPart]) SetActive(false);
  game.Level.OnValueChanged.Add(this, &StartBossButton::ButtonStatus);
  game.LevelTwoWorlds.OnValueChanged.Add(this, &StartBossButton::ButtonStatus);
  ButtonStatus();
}

void StartBossButton::WhenEnabled() {
  const bool all_beaten = SLS::Data().Game.TrainParts[journey::kLastPart];
  DebugPell::Massage(all_beaten);
  if (all_beaten) SetActive(false);
}

void StartBossButton::FindBoss() {
  const auto& found = SLS::Data().Game.TrainParts;
  boss = static_cast<int>((std::ranges::find(found, false) - found.begin()) % std::ssize(found));
}

}  // namespace game
