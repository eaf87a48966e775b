/*
 * Ties a length of rail into the shared chain building code and keeps its saved state in one of
 * two lists, chosen by `city`. Finishing a surface rail also advances the travel progress and
 * refreshes the train; a rail in the mine only reports its purchase.
 */
#include "base/travel/train_track.h"

#include "base/buildings/chain_segment.h"
#include "base/travel/train.h"
#include "core/helpers/not_supported.h"
#include "core/helpers/showing.h"
#include "core/level/game_scene.h"
#include "core/save/game_data.h"
#include "core/save/records.h"
#include "core/save/sls.h"
#include "screens/hud/menu_ui.h"
#include "screens/travel/train_progress_ui.h"
#include "screens/tutorial/tutor.h"
#include "services/analytics/analytics_helper.h"

namespace game {

BuildigInform& TrainTrack::Record() const {
  GameData& saved = SLS::Data().Game;
  // The reference points into the save itself, so changes made through it need no copying back.
  // `Index` counts within its own list.
  return city ? saved.TrainTrack.at(Index) : saved.TrainTrackUnderground.at(Index);
}

void TrainTrack::WhenStarted() {
  LoadSegment(city ? Preset::kIgnored : Preset::kKept);
  if (const auto train = RunningLevel()->Train; train && city && IsBuild) train->UpduteTrainPanel();
}

void TrainTrack::ShowFinished() {
  ChainSegment::ShowFinished();
  SetShown(stopTrolley, false);
}

void TrainTrack::Complete() {
  ChainSegment::Complete();
  ReportPurchase("trap", Owner().Name());
  if (!city) return;

  Menu().TrainProgressUI->FillProgress();
  if (const auto train = RunningLevel()->Train) {
    train->UpduteIcon();
    train->UpduteTrainPanel();
  }
  if (Index == 0) Tutor::PointAt(nullptr);
}

void TrainTrack::SetPowered(bool /*powered*/) { NotSupported("Power"); }

}  // namespace game
