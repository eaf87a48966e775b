#include "core/camera/camera_mover.h"

#include <algorithm>

#include "base/travel/train.h"
#include "core/level/game_scene.h"
#include "core/save/sls.h"
#include "engine/graphics/camera.h"
#include "engine/physics/body.h"
#include "engine/platform/pointer.h"
#include "engine/scene/clock.h"
#include "player/hero/player.h"
#include "screens/hud/menu_ui.h"

namespace game {

using engine::Clock;
using engine::Quat;
using engine::Vec3;

namespace {

constexpr float kRestingView = 50;
constexpr float kWalkingView = 65;
constexpr float kFollowingView = 70;
constexpr float kViewRate = 3;  // Degrees a second.
constexpr float kRestingSpeed = 0.1F;

// Of real time.
constexpr float kFlightSeconds = 1;
constexpr float kHoldSeconds = 1;

/// The train skips most of its way while the screen is dark. A glide after it would overtake it and turn the view
/// round.
constexpr float kCutDistance = 100;

/// A trip to within this of what another trip shows would show the same view again.
constexpr float kSameView = 6;

/// The height is the offset's alone, so that the view does not bob with its target.
Vec3 PlaceOver(Vec3 target, Vec3 offset) { return engine::Flat(target) + offset; }

}  // namespace

void CameraMover::MoveTrain() {
  curState = CameraState::Null;
  StartRoutine(ApproachTrain());
}

void CameraMover::ShowObject(std::vector<engine::Ref<engine::Object>> targets, bool show, bool stopTime, float wait) {
  player->Stop = true;
  for (std::size_t i = 0; i < tours_.size(); ++i) {
    Tour& tour = tours_[i];
    if (!tour.Covers(targets, show)) continue;
    // One that waits takes on the pause of the trip that it stands for; the one under way is seen as it is.
    if (i > 0 || curState != CameraState::ShowObject) {
      tour.stop_time = tour.stop_time || stopTime;
      tour.wait = std::max(tour.wait, wait);
      for (const engine::Ref<engine::Object>& target : targets) {
        if (target && std::ranges::find(tour.targets, target) == tour.targets.end()) tour.stand_ins.push_back(target);
      }
    }
    return;
  }
  tours_.push_back({std::move(targets), {}, show, stopTime, wait});
  ResumeTours();
}

bool CameraMover::Tour::Covers(const std::vector<engine::Ref<engine::Object>>& others, bool reveals) const {
  if (reveals && !show) return false;
  return std::ranges::all_of(others, [&](const engine::Ref<engine::Object>& other) {
    return !other || std::ranges::any_of(targets, [&](const engine::Ref<engine::Object>& target) {
      // What one trip reveals, only that trip can.
      return target == other ||
             (!reveals && target && engine::Distance(target->Position(), other->Position()) < kSameView);
    });
  });
}

bool CameraMover::Tour::Stands(const engine::Ref<engine::Object>& target) const {
  // One that it reveals may be hidden until then; one that it only shows is gone once it is hidden.
  return target && (show || target->IsActive());
}

std::vector<std::pair<engine::Ref<engine::Object>, bool>> CameraMover::Tour::Stops() const {
  std::vector<std::pair<engine::Ref<engine::Object>, bool>> stops;
  for (const engine::Ref<engine::Object>& target : targets) {
    if (Stands(target)) stops.emplace_back(target, show);
  }
  for (const engine::Ref<engine::Object>& stand_in : stand_ins) {
    if (!stand_in || !stand_in->IsActive()) continue;
    const bool seen = std::ranges::any_of(stops, [&stand_in](const auto& stop) {
      return engine::Distance(stop.first->Position(), stand_in->Position()) < kSameView;
    });
    if (!seen) stops.emplace_back(stand_in, false);
  }
  return stops;
}

// It places the hero before he starts, and follows him once his body has moved.
engine::HookOrder CameraMover::Order() const { return {.start = -10, .late = 10}; }

void CameraMover::WhenStarted() {
  start = Position() - player->Position();
  startRot = Rotation();
  camera = Owner().Require<engine::Camera>();

  Vec3 place = engine::kZero;
  if (const GameScene* scene = GameScene::Current()) {
    const auto world = static_cast<std::size_t>(SLS::Data().Game.World.Value());
    place = world < scene->StartPoints.size() ? scene->StartPoints[world]->Position() : player->Position();
    Train = scene->Train;
  }
  player->Owner().SetPosition(place);
  Owner().SetPosition(PlaceOver(place, start));
}

// The inventory switches this object off, which ends a running tour half-way.
void CameraMover::WhenEnabled() { ResumeTours(); }

void CameraMover::EachLateFrame() {
  switch (curState) {
    case CameraState::Move:
      FollowHero();
      break;
    case CameraState::FollowTheObject:
      if (FollowObject) Follow(FollowObject->Position(), start);
      TurnToward(startRot, speed);
      WidenTo(kFollowingView);
      break;
    case CameraState::MoveTrain:
      if (const Vec3 place = PlaceOver(Train->Position(), startTrainPos);
          engine::Distance(Position(), place) > kCutDistance) {
        Owner().SetPosition(place);
      }
      Follow(Train->Position(), startTrainPos);
      TurnToward(engine::LookRotation(lookPosTrain->Position() - Position()), 1);
      break;
    case CameraState::Null:
    case CameraState::ShowObject:
      break;
  }
}

void CameraMover::Follow(Vec3 target, Vec3 offset) {
  Owner().SetPosition(engine::Lerp(Position(), PlaceOver(target, offset), Clock::Delta() * speed));
}

void CameraMover::TurnToward(Quat rotation, float rate) {
  Owner().SetRotation(engine::Slerp(Rotation(), rotation, Clock::Delta() * rate));
}

void CameraMover::WidenTo(float limit) {
  float& view = camera->field_of_view;
  if (view < limit) view = std::min(limit, view + kViewRate * Clock::Delta());
}

void CameraMover::FollowHero() {
  Follow(player->Position(), start);
  TurnToward(startRot, speed);
  float& view = camera->field_of_view;
  if (engine::Length(player->Rb->Velocity()) > kRestingSpeed) {
    WidenTo(kWalkingView);
  } else if (view > kRestingView) {
    view = std::max(kRestingView, view - kViewRate * Clock::Delta());
  }
}

void CameraMover::ResumeTours() {
  if (!tours_.empty() && !showO.IsRunning()) showO = StartRoutine(RunTours());
}

engine::Routine CameraMover::FlyTo(std::function<Vec3()> place, Quat rotation) {
  const Vec3 from = Position();
  const Quat facing = Rotation();
  for (float t = 0; t < 1; t += Clock::RealDelta() / kFlightSeconds) {
    Owner().SetPose(engine::Lerp(from, place(), t), engine::Slerp(facing, rotation, t));
    co_await engine::NextFrame{};
  }
  Owner().SetPose(place(), rotation);
}

engine::Routine CameraMover::ApproachTrain() {
  MenuUI::Instance->GameButtons->SetActive(false);
  const bool first_world = GameScene::Current()->World == World::First;
  const engine::Object& view = *(first_world ? Train->First : Train->Second);
  const engine::RoutineHandle flight =
      StartRoutine(FlyTo([place = view.Position()] { return place; }, view.Rotation()));
  co_await engine::EndOf{flight};
  startTrainPos = Position() - Train->Position();
  lookPosTrain = first_world ? Train->LookCamFirst : Train->LookCamSecond;
  curState = CameraState::MoveTrain;
  Train->StartMove();
}

engine::Routine CameraMover::RunTours() {
  while (!tours_.empty()) {
    // The camera does not leave a hero who is being steered: the tour waits for the finger to lift.
    while (engine::Pointer::IsDown()) co_await engine::NextFrame{};
    const Tour tour = tours_.front();
    // By its turn what it was for may be gone, and the view would show the spot where it was.
    const std::vector<std::pair<engine::Ref<engine::Object>, bool>> stops = tour.Stops();
    if (stops.empty()) {
      tours_.pop_front();
      continue;
    }
    curState = CameraState::ShowObject;
    if (tour.stop_time) Clock::SetScale(0);
    for (const auto& stop : stops) {
      const engine::Ref<engine::Object> target = stop.first;
      // Where it is as the camera comes, so that one that walks, such as a farmer on his way, stays in the middle.
      const auto over = [this, target, last = target->Position()]() mutable {
        return PlaceOver(last = target ? target->Position() : last, start);
      };
      const engine::RoutineHandle flight = StartRoutine(FlyTo(over, startRot));
      co_await engine::EndOf{flight};
      if (stop.second && target) target->SetActive(true);
      for (float held = 0; held < kHoldSeconds; held += Clock::RealDelta()) {
        if (target) Owner().SetPosition(PlaceOver(target->Position(), start));
        co_await engine::NextFrame{};
      }
    }
    if (tour.stop_time) {
      Clock::SetScale(1);
      co_await engine::Seconds{tour.wait};
    }
    tours_.pop_front();
  }
  player->Stop = false;
  if (curState == CameraState::ShowObject) curState = CameraState::Move;
}

}  // namespace game
