/*
 * Brings the main camera to one of a scene's fixed places by making it a child there, so that the
 * goal is a zero local pose. A positive time eases it frame by frame, otherwise it lands at once.
 */
#include "core/helpers/scene_roots.h"

#include "engine/graphics/camera.h"
#include "engine/scene/clock.h"

namespace game {
namespace {

void Arrive(engine::Object& camera, const std::function<void()>& callback) {
  camera.SetLocalPosition(engine::kZero);
  camera.SetLocalRotation(engine::kNoRotation);
  if (callback) callback();
}

}  // namespace

void SceneCameraHelper::SetCamera(int position, float time, std::function<void()> callback) {
  engine::Object& camera = engine::Ref(engine::Camera::Main())->Owner();
  camera.SetParent(*CameraPositions.at(position));
  if (time > 0) {
    StartRoutine(Ease(camera, time, std::move(callback)));
  } else {
    Arrive(camera, callback);
  }
}

engine::Routine SceneCameraHelper::Ease(engine::Ref<engine::Object> camera, float time,
                                        std::function<void()> callback) {
  const engine::Transform start = camera->Local();
  // With 0.1 s frames and a time of 0.4, this poses at 0.25, 0.5 and 0.75; `Arrive` then sets the
  // exact end.
  for (float t = engine::Clock::Delta() / time; t < 1; t += engine::Clock::Delta() / time) {
    camera->SetLocalPosition(engine::Lerp(start.position, engine::kZero, t));
    camera->SetLocalRotation(engine::Slerp(start.rotation, engine::kNoRotation, t));
    co_await engine::NextFrame{};
  }
  Arrive(*camera, callback);
}

}  // namespace game
