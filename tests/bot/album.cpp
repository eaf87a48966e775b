/*
 * Watches the running game and saves a screenshot shortly after something noteworthy first
 * appears. Watch names the subjects of the moment, Want accepts each name once and starts a
 * countdown, and a picture is taken when the count reaches zero. Without a folder or a level
 * nothing happens, and running countdowns stand still.
 */
#include "bot/album.h"

#include <fmt/core.h>

#include "bot/senses.h"
#include "core/camera/camera_mover.h"
#include "core/forms/ui_form.h"
#include "core/game/game_c.h"
#include "engine/graphics/camera.h"
#include "engine/scene/scenes.h"
#include "player/hero/player.h"
#include "support/screenshot.h"

namespace bot {
namespace {

bool IsWellInView(engine::Vec3 point) {
  // The margins keep a point near the edge of the picture, or in the top quarter above 0.75, from
  // counting as visible.
  const engine::Camera* camera = engine::Camera::Main();
  return camera && engine::Rect{{0.1F, 0.1F}, {0.9F, 0.75F}}.Contains(camera->WorldToViewport(point));
}

}  // namespace

Album::Album(std::filesystem::path folder) : folder_(std::move(folder)) {
  if (!folder_.empty()) std::filesystem::create_directories(folder_);
}

void Album::Watch() {
  const game::GameScene* level = game::GameScene::Current();
  if (folder_.empty() || !level) return;
  const auto world = static_cast<int>(level->World) + 1;
  Want(fmt::format("step-{}", Save().TutorStep.Value()), 60);
  Want(InMine() ? fmt::format("mine-nest-{}", Save().SpawnerCount.Value()) : fmt::format("world-{}", world), 50);
  if (level->Camera->CurState() == game::CameraState::MoveTrain) Want(fmt::format("train-from-{}", world), 10);
  if (InMine() && !game::Hero()->IsActive()) Want("trolley", 20);
  if (game::GameC::Instance->isDead) Want("back-from-the-mine", 50);
  if (level->Boss && IsWellInView(level->Boss->Position())) {
    Want(fmt::format("boss-{}", std::ranges::count(Save().TrainParts, true)), 1);
  }
  // One who is shot down from afar is at least pictured as he falls.
  if (level->Boss && level->Boss->IsDestroy)
    Want(fmt::format("boss-{}", std::ranges::count(Save().TrainParts, true)), 1);
  if (WaveNumber() % 5 == 0 && Save().SpawnMonsters.Value() > 8) Want(fmt::format("wave-{}", WaveNumber()), 1);
  WatchScreens();

  // Entries that reached zero in the last call go first, or they would be counted on below zero. A
  // subject wanted in 1 frame is pictured in this same call.
  std::erase_if(waiting_, [](const auto& entry) { return entry.second == 0; });
  for (auto& [subject, frames] : waiting_) {
    if (--frames == 0) support::Screenshot(folder_ / fmt::format("{:03}-{}.png", ++taken_, subject));
  }
}

void Album::WatchScreens() {
  // The forms are collected again when the first reference has gone dead, as after a reload of the
  // scene.
  if (screens_.empty() || !screens_.front()) {
    const auto forms = engine::Scenes::Root("MainScene")->GetAllInTree<game::UIForm>();
    screens_.assign(forms.begin(), forms.end());
  }
  for (const auto& screen : screens_) {
    if (!screen || !screen->IsActive()) continue;
    std::string name = "screen-" + screen->Owner().Name();
    std::ranges::replace(name, ' ', '-');
    Want(name, 10);
  }
}

void Album::Want(const std::string& subject, int in_frames) {
  // The name stays in seen_ after its picture, so wanting it again does nothing.
  if (seen_.insert(subject).second) waiting_[subject] = in_frames;
}

}  // namespace bot
