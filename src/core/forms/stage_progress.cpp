/*
 * Swaps marker sprites as stages pass from inactive to running to done.
 */
#include "core/forms/stage_progress.h"

#include "engine/ui/image.h"

namespace game {

void StageProgress::Reset() {
  for (const Stage& stage : stages) stage.image->sprite = stage.inactiveSprite;
  const Stage& first = stages.at(0);
  first.image->sprite = first.inProgressSprite;
}

void StageProgress::EndStage(int stage) {
  // Stage 1 ends the marker at index 0 and starts the one at index 1; `at` throws if there is
  // none.
  const Stage& ended = stages.at(stage - 1);
  ended.image->sprite = ended.doneSprite;
  const Stage& next = stages.at(stage);
  next.image->sprite = next.inProgressSprite;
}

}  // namespace game
