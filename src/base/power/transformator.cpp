/*
 * Runs a generator from load through building, wrecking and repair, keeping its power group, the
 * train and the tutorial in step. Generators form a chain: a built one activates and initialises
 * its successor, so loading walks along until it meets one that is not built. State comes from the
 * saved record at the generator's index, and that same index picks the power group.
 */
#include "base/power/transformator.h"

#include "base/buildings/building.h"
#include "base/power/progress_energy.h"
#include "base/travel/train.h"
#include "core/audio/sound_collection.h"
#include "core/audio/sound_manager.h"
#include "core/helpers/ref_list.h"
#include "core/helpers/showing.h"
#include "core/level/game_scene.h"
#include "core/save/records.h"
#include "core/save/sls.h"
#include "engine/ui/text.h"
#include "screens/hud/hp_bar.h"
#include "screens/hud/menu_ui.h"
#include "screens/travel/train_progress_ui.h"
#include "screens/tutorial/tutor.h"
#include "screens/tutorial/tutor_step.h"
#include "services/adverts/ads_helper.h"
#include "services/analytics/analytics_helper.h"

namespace game {
namespace {

// The train's panel shows the number of built generators, so it is refreshed together with the
// icon on load and on completion.
void RefreshTrain() {
  const auto train = RunningLevel()->Train;
  if (!train) return;
  train->UpduteIcon();
  train->UpduteTrainPanel();
}

}  // namespace

BuildigInform& Transformator::Record() const { return SLS::Data().Game.Transformators.at(Index); }

void Transformator::Register() {
  if (const auto level = RunningLevel()) Enlist(level->Transformators, *this);
}

void Transformator::Init() {
  // The list is joined here too, as enabling does nothing while no level runs.
  Register();
  Load(Preset::kIgnored);
  LoadHealth();
  if (IsBuild) {
    Menu().ProgressEnergy->FirstStart(Index, IsDestroy);
    NextTransformator();
  }
  RefreshTrain();
}

void Transformator::NextTransformator() const {
  if (!nextTransformator) return;
  nextTransformator->SetActive(true);
  nextTransformator->Init();
}

void Transformator::Complete() {
  ReportPurchase("transformator", Owner().Name());
  // The first generator of the chain requests no advert.
  if (Index > 0) RequestInterstitial("build");
  PlaySound(SoundCollection::GeneratorOn);
  Finish();
  SetShown(RepairPanel, false);
  // Fill uses its argument as the group's index, although the parameter is named energy.
  Menu().ProgressEnergy->Fill(Index);
  Menu().TrainProgressUI->FillProgress();
  RefreshTrain();
  NextTransformator();

  Tutor::Complete({TutorStep::BuildingTransformator, TutorStep::BuildTransformatorTwo});
  SetShown(box, true);
}

void Transformator::ShowFinished() {
  Building::ShowFinished();
  SetShown(korob, true);
  SetShown(particles, true);
  SetShown(panel, false);
}

void Transformator::ShowCondition() {
  SetShown(destroyParticles, IsDestroy);
  SetShown(particles, IsBuild && !IsDestroy);
  SetShown(HpBar, curHp < Hp);
  // Cast first, since whole numbers would turn 30 of 40 into 0 instead of 0.75.
  if (HpBar) HpBar->SetDamag(static_cast<float>(curHp) / static_cast<float>(Hp));
}

void Transformator::WhenWrecked() {
  RepairHas = 0;
  Menu().ProgressEnergy->MinusFill(GetEnergy, Index);
  Menu().TrainProgressUI->FillProgress();
  Tutor::Complete(TutorStep::CheckWoodLog);
}

void Transformator::WhenRepaired() {
  Menu().ProgressEnergy->Repair(GetEnergy, Index);
  Tutor::Complete(TutorStep::FixGenerator);
}

}  // namespace game
