/*
 * Keeps one marker on the tutorial target and a line from the hero to it. The marker follows the
 * target each late frame; when touched it destroys itself and has the spawner make another, which
 * restarts the drawing loop.
 */
#include "screens/tutorial/collectable_spawner.h"

#include "core/level/game_scene.h"
#include "engine/graphics/line_view.h"
#include "engine/navigation/navigation.h"
#include "engine/scene/clock.h"
#include "player/hero/player_body.h"

namespace game {

using engine::Vec3;

namespace {

constexpr float kLyingFlat = 90;

}  // namespace

void CollectableSpawner::SpawnNewObject() {
  // A random vertex, or the spawner's own place when there is no mesh.
  const Vec3 vertex = Triangulation.empty() ? Position() : engine::Chance().Pick(Triangulation);
  ActiveInstance =
      Template.SpawnUnder(Owner(), vertex + engine::kUp * SpawnHeightOffset, engine::Euler(kLyingFlat, 0, 0));
  ActiveInstance->Spawner = this;
  RestartPath();
}

void CollectableSpawner::HideArrow() { Path->SetActive(!IsLineShown()); }

bool CollectableSpawner::IsLineShown() const { return Path->Owner().IsActiveSelf(); }

void CollectableSpawner::WhenStarted() {
  Triangulation = engine::Navigation::Triangulate().vertices;
  SpawnNewObject();
}

// Before the first marker exists the loop ends at once, and SpawnNewObject starts it again.
void CollectableSpawner::WhenEnabled() { RestartPath(); }

void CollectableSpawner::RestartPath() {
  // Without this each restart would add another loop drawing the same line.
  StopAllRoutines();
  StartRoutine(DrawPathToCollectable());
}

engine::Routine CollectableSpawner::DrawPathToCollectable() {
  while (ActiveInstance) {
    ActiveInstance->MoveToTarget();
    std::vector<Vec3> corners = engine::Navigation::FindPath(Player->Position(), ActiveInstance->Position()).corners;
    for (Vec3& corner : corners) corner.y += PathHeightOffset;
    // When no path is found, the last line stays.
    if (!corners.empty()) Path->points = std::move(corners);
    co_await engine::Seconds{PathUpdateSpeed};
  }
}

void Collectable::MoveToTarget() {
  const GameScene* scene = GameScene::Current();
  if (!scene || !scene->Player) return;
  if (const auto target = scene->Player->Model->TutorTarget()) Owner().SetPosition(target->Position());
}

void Collectable::WhenEntered(engine::Collider& /*other*/) {
  // A second touch while the marker is already doomed must not spawn a second replacement.
  if (Owner().IsDoomed()) return;
  Owner().Destroy();
  Spawner->SpawnNewObject();
}

}  // namespace game
