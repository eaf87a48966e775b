/*
 * Turns the saved total of destroyed nests into a stage and a count within it. The total is the
 * only input, so the stage is worked out from the start on each change and each showing.
 */
#include "screens/travel/mine_spavner_ui.h"

#include "base/buildings/set_resourses.h"
#include "base/gates/gate.h"
#include "core/helpers/debug_output.h"
#include "core/level/game_scene_underground.h"
#include "core/save/sls.h"
#include "engine/ui/text.h"

namespace game {

void MineSpavnerUI::DestroySpawner(int c) {
  int in_stage = c;
  // With stages of 3, 4 and 0 nests, a total of 5 gives stage index 1 with 2 of 4 destroyed. The
  // bound keeps the index on the last entry.
  for (stage = 0; stage + 1 < std::ssize(spawners) && spawners[stage] <= in_stage; ++stage) in_stage -= spawners[stage];
  need->SetNumber(spawners.at(stage));
  cur->SetNumber(in_stage);
  stageText->text = fmt::format("Stage {}", stage + 1);
  OfferDoor();
  if (spawners[stage] == 0) Hide();
}

void MineSpavnerUI::InitInternal() {
  StoredValue<int>& destroyed = SLS::Data().Game.SpawnerCount;
  destroyed.OnValueChanged.Add(this, &MineSpavnerUI::DestroySpawner);
  DestroySpawner(destroyed.Value());
}

void MineSpavnerUI::ShowInternal() {
  UIForm::ShowInternal();
  DestroySpawner(SLS::Data().Game.SpawnerCount.Value());
  DebugPell::Massage(fmt::format("mine stage {}", stage + 1));
}

void MineSpavnerUI::OfferDoor() const {
  const GameSceneUnderground* mine = GameSceneUnderground::Current();
  if (!mine || stage >= std::ssize(mine->UndergroundDoor)) return;
  const auto door = mine->UndergroundDoor[stage];
  if (door && !door->IsBuild) door->SetResourses->SetActive(true);
}

}  // namespace game
