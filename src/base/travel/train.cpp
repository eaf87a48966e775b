/*
 * Assembles the train from delivered parts, then carries the hero between the two worlds. When he
 * enters, carried parts are thrown in, and with everything ready the ride panel opens. Move boards
 * him and hands over to the camera, MoveAndRot drives along the path behind a fade, and Arrive
 * sets him down and records the new world. The move flag is set from boarding to arrival and keeps
 * the pad from reacting to him.
 */
#include "base/travel/train.h"

#include <iterator>
#include <span>
#include <utility>

#include "base/buildings/walk_in_pad.h"
#include "base/buildings/walk_in_points.h"
#include "base/pickups/coin.h"
#include "core/camera/camera_mover.h"
#include "core/game/game_c.h"
#include "core/helpers/debug_output.h"
#include "core/helpers/showing.h"
#include "core/level/game_scene.h"
#include "core/lines/transform_array.h"
#include "core/save/game_data.h"
#include "core/save/records.h"
#include "core/save/sls.h"
#include "engine/animation/bezier_path.h"
#include "engine/physics/collider.h"
#include "engine/scene/clock.h"
#include "engine/ui/image.h"
#include "engine/ui/text.h"
#include "player/hero/footprint.h"
#include "player/hero/player_body.h"
#include "player/player_base.h"
#include "player/workers/fermer_spawner.h"
#include "screens/battle/start_boss_button.h"
#include "screens/hud/active_splash_ui.h"
#include "screens/hud/menu_ui.h"
#include "screens/travel/go_panels.h"
#include "screens/travel/journey.h"
#include "screens/travel/train_panel.h"
#include "screens/travel/train_progress_ui.h"
#include "screens/travel/vehicle_screens.h"
#include "screens/tutorial/tutor.h"
#include "services/adverts/ads_helper.h"

namespace game {
namespace {

using engine::Clock;
using engine::Routine;
using journey::HasPower;
using journey::HasRails;
using journey::IsCarried;

constexpr int kGeneratorsNeeded = 9;
constexpr float kPartFlightSeconds = 1;
constexpr float kPanelDelay = 0.04F;

/// How much of the way is behind the train when the screen fades back in.
constexpr float kProgressAfterFade = 0.9F;

}  // namespace

void Train::WhenStarted() {
  // The path runs from the first world to the second, so a game loaded in the second starts with
  // the train at its far end.
  if (RunningLevel()->World == World::Second) {
    Owner().SetPose(transformArray->transforms.back()->Position(), path->RotationAt(1));
    Tutor::PointAt(nullptr);
  }
  Menu().activeSlashUI->onFadeFinish.Add(this, &Train::FinishFade);
  GameScene::StartWaveAction.Add(*this, [this] { HidePanel(); });
  UpduteIcon();
  UpduteTrainPanel();
}

void Train::UpduteTrain() const {
  for (int part = 0; part < journey::kTrainPartCount; ++part) {
    if (SLS::Data().Game.PartsInTrain[part]) SetShown(parts.at(part), true);
  }
}

// Counts parts that are found and no longer carried, and stops at the first one still carried, so
// later parts do not count. With parts 0 and 1 in place the image shows icons[2].
void Train::UpduteIcon() const {
  SetShown(arrow, false);
  int installed = 0;
  for (int part = 0; part < journey::kTrainPartCount; ++part) {
    if (IsCarried(part)) {
      DebugPell::Massage("ALARM!!");
      break;
    }
    if (SLS::Data().Game.TrainParts[part]) {
      image->sprite = icons.at(part + 1);
      ++installed;
    }
    SetShown(alarm, false);
  }

  // One part short, the icon comes from the end of the list: with 5 icons it is icons[4] once the
  // rails are there and icons[3] before.
  if (installed == journey::kTrainPartCount - 1) image->sprite = icons.at(icons.size() - (HasRails() ? 1 : 2));
  if (HasPower()) SetShown(track, true);
  if (installed == journey::kTrainPartCount && HasPower() && HasRails()) {
    // A hidden image tells WhenEntered that there is nothing left to deliver.
    image->SetActive(false);
    SetShown(arrow, RunningLevel()->World == World::First);
  }
}

void Train::UpduteTrainPanel() const {
  const GameData& saved = SLS::Data().Game;
  const int generators = journey::BuiltGenerators();
  const int rails = journey::BuiltTracks();
  if (generators >= kGeneratorsNeeded) MarkDone(kGeneratorRow);
  if (rails == journey::kTrackCount) MarkDone(kTrackRow);
  ShowNumber(transformators, generators);
  ShowNumber(trackText, rails);

  // Called before the loop below reads PartsInTrain, so a part that it installs is marked done in
  // the same pass.
  InstallFoundParts(0, std::span(trainPanels).subspan(kFirstPartRow));
  for (int part = 0; part < journey::kTrainPartCount; ++part) {
    if (saved.PartsInTrain[part]) MarkDone(kFirstPartRow + part);
  }
  journey::IntroduceWeapons();
  if (journey::IsTrainReady() || saved.OpenTrain.Value()) SetShown(trainPanelInform, !journey::IsTrainReady());
  Menu().TrainProgressUI->FillProgress();
  UpduteTrain();
}

void Train::MarkDone(int row) const {
  TrainPanel& panel = *trainPanels.at(row);
  panel.MarkDone();
  SetShown(panel.Panel, false);
}

void Train::CheckFinishTrain() const {
  if (!journey::IsTrainReady()) return;
  Menu().TrainUI->MoveTrainUI->Show();
  SetShown(trainPanelInform, false);
}

void Train::HidePanel() const { Menu().TrainUI->MoveTrainUI->Hide(); }

void Train::WhenEntered(engine::Collider& other) {
  if (!Footprint::BodyOf(other) || InBattle() || move) return;
  if (image->Owner().IsActiveSelf()) {
    StartRoutine(MoveToTrain());
  } else {
    SetShown(alarm, false);
  }
  CheckFinishTrain();
  UpduteTrain();
  WalkInPad& pad = WalkInPad::Of(Owner());
  pad.SetHeroOn(true);
  pad.Watch({*Menu().TrainUI, *Menu().TrainUI->MoveTrainUI});
}

void Train::WhenExited(engine::Collider& other) {
  // Unlike entry, this does not ask about battle, so a hero who is on the pad when one starts can
  // still be taken off it.
  if (!Footprint::BodyOf(other) || move) return;
  if (auto* pad = Sibling<WalkInPad>()) pad->SetHeroOn(false);
  UpduteTrain();
}

Routine Train::MoveToTrain() {
  for (int part = 0; part < std::ssize(dropParts); ++part) {
    if (IsCarried(part)) ThrowPart(dropParts[part], player->Position(), Owner());
  }
  co_await engine::Seconds{kPartFlightSeconds};
  UpduteTrainPanel();
  UpduteIcon();
}

void Train::Move() {
  // Set before boarding, so that the pad's handlers ignore the hero during the ride.
  move = true;
  SetShown(player->Pocs, false);
  marker->SetActive(false);
  player->Board();
  RunningLevel()->Camera->MoveTrain();
}

Routine Train::MoveAndRot() {
  const bool outbound = RunningLevel()->World == World::First;
  if (const auto farmers = RunningLevel()->FermerSpawner) farmers->Rest();
  SetShown(arrow, false);
  // Cleared before the fade starts, or a leftover signal would make the train jump at once.
  finishFade = false;
  Menu().activeSlashUI->Show();

  for (float progress = 0; progress < 1; progress += Clock::Delta() * speed) {
    // The way back runs the same path in reverse: a progress of 0.25 gives a t of 0.75.
    const float t = outbound ? progress : 1 - progress;
    Owner().SetPose(path->PointAt(t), path->RotationAt(t));
    // The flag is consumed, so the jump happens once; left set, it would keep throwing progress
    // back to 0.9 and the ride could go on for good.
    if (std::exchange(finishFade, false)) {
      progress = kProgressAfterFade;
      // The bar shows again over the world he is coming into.
      RunningLevel()->CalculateFermerHouse(outbound ? World::Second : World::First);
    }
    co_await engine::NextFrame{};
  }
  if (!outbound) Tutor::PointAt(nullptr);
  Arrive(outbound ? World::Second : World::First);
}

void Train::Arrive(World world) {
  player->Alight(*marker);
  for (const auto& member : player->Pocs) {
    if (member) member->ReturnToPost();
  }
  marker->SetActive(true);

  GameScene& level = *RunningLevel();
  level.Camera->MovePlayer();
  RequestInterstitial("train");
  level.World = world;
  SLS::Data().Game.World.Set(world);
  Menu().GameButtons->SetActive(true);
  Menu().StartBossButton->SetActive(true);
  Menu().StartBossButton->SetIcon();
  level.CalculateFermerHouse();
  // Cleared only after the hero has been set down; from here the pad reacts to him again, and the
  // delayed hide below closes a ride panel that this may open meanwhile.
  move = false;
  Menu().TrainProgressUI->FillProgress();
  CallLater(kPanelDelay, [this] { HidePanel(); });
}

}  // namespace game
