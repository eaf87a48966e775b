#include "screens/travel/go_panels.h"

#include "base/travel/train.h"
#include "base/travel/trolley.h"
#include "core/game/game_c.h"
#include "core/level/game_scene.h"

namespace game {

void MoveTrainUI::Move() {
  GameC::Instance->GameScene->Train->Move();
  Hide();
}

void MoveToMine::Move() {
  if (GameScene::Current()) {
    GameC::Instance->MoveToMine();
  } else {
    GameC::Instance->MoveToLevel();
  }
  Hide();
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
