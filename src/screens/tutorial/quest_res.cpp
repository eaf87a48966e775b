/*
 * Shows a train part's icon and, for part 0, points the guide at the train's marker after a delay,
 * if the level then has a train.
 */
#include "screens/tutorial/quest_res.h"

#include "base/travel/train.h"
#include "core/level/game_scene.h"
#include "engine/ui/image.h"
#include "screens/tutorial/tutor.h"

namespace game {

void QuestRes::Show(int type) {
  if (type == 0) CallLater(1, [this] { TutorTrain(); });
  image->sprite = sprites.at(type);
  SetActive(true);
}

void QuestRes::TutorTrain() {
  const GameScene* scene = GameScene::Current();
  if (scene && scene->Train) Tutor::PointAt(scene->Train->marker.Get());
}

}  // namespace game
