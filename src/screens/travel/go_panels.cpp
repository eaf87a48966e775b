#include "screens/travel/go_panels.h"

#include "base/travel/train.h"
#include "base/travel/trolley.h"
#include "core/game/game_c.h"
#include "core/level/game_scene.h"
#include "services/adverts/ads_helper.h"

namespace game {

// Each goes after the advert that waits for a break, if one does; the panel goes at once.
void MoveTrainUI::Move() {
  Hide();
  AdsHelper::Instance->AfterBreak(*this, [] {
    if (GameScene* level = GameScene::Current()) level->Train->Move();
  });
}

void MoveToMine::Move() {
  Hide();
  AdsHelper::Instance->AfterBreak(*this, [] {
    if (GameScene::Current()) {
      GameC::Instance->MoveToMine();
    } else {
      GameC::Instance->MoveToLevel();
    }
  });
}

void LiftUI::MoveToLevel() {
  Hide();
  GameC::Instance->MoveToLevel();
}

void TrolleyUI::Move() {
  GameC::Instance->GameScene->Trolley->Move();
  Hide();
}

}  // namespace game
