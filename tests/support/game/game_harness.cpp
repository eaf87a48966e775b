/*
 * Boots the whole game on the stepped engine and plays it through the pointer. A save and the
 * service addresses are laid down before the boot, since the game reads them as it starts. Boot or
 * BootBare then notes which levels to use, and Start launches the game and steps until a scene
 * exists; Restart goes by the same note. The stick's press point is shared by walking and
 * clicking: there is one pointer, so a click on a button lets the stick go first.
 */
#include "support/game/game_harness.h"

#include <fmt/core.h>

#include <fstream>
#include <stdexcept>

#include "content/art/model.h"
#include "content/art/palette.h"
#include "content/game.h"
#include "content/templates/actors/hero.h"
#include "core/level/game_scene_underground.h"
#include "core/level/layers.h"
#include "core/level/level_manager.h"
#include "core/save/save_load_system.h"
#include "engine/navigation/navigation.h"
#include "engine/physics/collider.h"
#include "engine/platform/device.h"
#include "engine/platform/preferences.h"
#include "engine/scene/scenes.h"
#include "engine/ui/canvas.h"
#include "engine/ui/joystick.h"
#include "screens/rewards/reward_present_starter.h"
#include "services/adverts/ads_helper.h"
#include "services/services.h"

namespace support {

namespace {

using engine::Object;
using engine::Vec2;
using engine::Vec3;
using game::LevelManager;

constexpr const char* kClosedPort = "127.0.0.1:1";
constexpr float kLongestAdvert = 10;

void AddGround(Object& root) {
  constexpr Vec3 kSize{GameHarness::kBareGroundSize, 1, GameHarness::kBareGroundSize};
  content::Model slab;
  slab.Box(engine::kZero, kSize, content::palette::kGrass);
  // At half its thickness below the origin, the slab has its top at y = 0.
  Object& ground = content::Show(root, "ground", slab.Build(), {0, -0.5F, 0});
  ground.SetLayer(game::layers::kGround);
  ground.Add<engine::BoxCollider>(kSize);
  root.Add<engine::NavigationArea>(game::layers::kGround);
}

// The surface and the mine differ only in the Controller type. The furnisher runs last, so it can
// change the hero, the wave table and the gifts set up here.
template <class Controller>
void BuildBareLevel(Object& root, const GameHarness::Furnisher& furnish) {
  AddGround(root);
  Object& object = root.AddChild("level");
  object.SetTag("GameScene");
  game::GameScene& scene = object.Add<Controller>();
  scene.StartPoints.assign(2, root.AddChild("start"));
  scene.SpawnersPoints.assign(2, {.SpawnEnemyPoints = {root.AddChild("spawn point", {-30, 0, 0})}});
  auto& gifts = root.AddChild("gifts").Add<game::RewardPresentStarter>();
  gifts.presentInterval = std::numeric_limits<float>::max();
  gifts.Money = gifts.Food = 100;
  gifts.Wood = gifts.Board = gifts.Dinamit = gifts.Gear = 30;
  scene.RewardPresentStarter = gifts;
  content::AddHero(root, scene);
  if (furnish) furnish(root, scene);
}

/// A point where a press would take the stick.
std::optional<Vec2> FreeSpot() {
  const Object& stick = game::GameC::Instance->MoveJoystick->Owner();
  // The middle of the screen comes first, then spots close to it. Something lying over the stick
  // would take the press, so the element found must be the stick itself.
  for (const float height : {0.5F, 0.6F, 0.4F, 0.7F}) {
    const Vec2 spot = engine::Screen::Size() * Vec2(0.5F, height);
    if (engine::Canvas::ElementAt(spot) == &stick) return spot;
  }
  return std::nullopt;
}

}  // namespace

GameHarness::GameHarness(std::filesystem::path data_dir, std::uint64_t seed) : Harness(std::move(data_dir), seed) {
  if (IsDataDirTemporary()) PointServicesAt("");
}

void GameHarness::PrepareSave(const std::function<void(game::GameData&)>& edit) {
  game::SaveLoadData save;
  edit(save.Game);
  PrepareSave(save);
}

void GameHarness::PrepareSave(const game::SaveLoadData& save) {
  engine::Preferences::Current().Set(game::SaveLoadSystem::DataKey, engine::ToJson(save));
  engine::Preferences::Current().Flush();
}

void GameHarness::PointServicesAt(const std::string& time_server, const std::string& probe_url) {
  std::filesystem::create_directories(DataDir());
  const std::string nowhere = fmt::format("http://{}", kClosedPort);
  std::ofstream(DataDir() / "services.json")
      << fmt::format(R"({{"time_server":"{}","probe_url":"{}","site_url":"{}"}})",
                     time_server.empty() ? kClosedPort : time_server, probe_url.empty() ? nowhere : probe_url, nowhere);
}

void GameHarness::Boot() {
  bare_.reset();
  Start();
}

void GameHarness::BootBare(Furnisher surface, Furnisher mine) {
  bare_.emplace(std::move(surface), std::move(mine));
  Start();
}

void GameHarness::Restart(const std::function<void()>& meanwhile) {
  // By now a new engine is up but the game is not, so meanwhile can still change the save that
  // Start will load.
  RestartEngine();
  if (meanwhile) meanwhile();
  Start();
}

game::LocalAdMediation& GameHarness::Adverts() {
  return dynamic_cast<game::LocalAdMediation&>(*game::AdsHelper::Instance->mediation);
}

std::vector<std::string> GameHarness::AnalyticsWith(std::string_view fragment) const {
  std::vector<std::string> found;
  std::ifstream file(DataDir() / "analytics.jsonl");
  for (std::string line; std::getline(file, line);) {
    if (line.find(fragment) != std::string::npos) found.push_back(line);
  }
  return found;
}

engine::Button* GameHarness::FindButton(const engine::Component& screen, std::string_view name) {
  for (engine::Button* button : screen.Owner().GetAllInTree<engine::Button>()) {
    if (button->IsActive() && button->Owner().Name() == name) return button;
  }
  return nullptr;
}

bool GameHarness::ClickButton(const engine::Component& screen, std::string_view name) {
  // Letting go can take a frame, so the button is looked up afterwards, as the click will find it.
  ReleaseStick();
  const engine::Button* button = FindButton(screen, name);
  return button && Click(*button);
}

bool GameHarness::PushStick(Vec3 direction) {
  const engine::Joystick& stick = *game::GameC::Instance->MoveJoystick;
  // The game may have dropped the stick although the press point is still remembered, so both are
  // asked.
  if (!stick_origin_ || !stick.IsHeld()) {
    ReleaseStick();
    stick_origin_ = FreeSpot();
    if (!stick_origin_) return false;
    Press(*stick_origin_);
  }
  // Ground z is right on the screen and ground -x is up. With a radius of 100 and a scale of 2, a
  // push of (0, 0, 1) puts the pointer 200 pixels right of the press.
  MovePointer(*stick_origin_ + Vec2(direction.z, -direction.x) * stick.radius * Menu().Canvas->Scale());
  return true;
}

void GameHarness::ReleaseStick() {
  if (std::exchange(stick_origin_, std::nullopt)) Release();
}

bool GameHarness::WalkTo(Vec3 point, float seconds, float reach) {
  const auto way = [point] { return engine::Flat(point - Hero().Position()); };
  for (float spent = 0; spent < seconds && engine::Length(way()) > reach; spent += kFrameSeconds) {
    // Beyond a distance of 1 the push is full; at 0.8 it is 0.8, so he slows down before the
    // point. With nowhere to press, a plain frame passes and the loop still runs out.
    if (!PushStick(engine::Normalized(way()) * std::min(1.0F, engine::Length(way())))) Step();
  }
  ReleaseStick();
  Step(2);
  return engine::Length(way()) <= reach;
}

bool GameHarness::WatchAdvert() {
  return Adverts().Showing() && RunUntil([] { return Adverts().HasRunOut(); }, kLongestAdvert) && CloseAdvert();
}

bool GameHarness::CloseAdvert() {
  ReleaseStick();
  return Adverts().Showing() && RunUntil([] { return Adverts().close_button->IsActive(); }, kLongestAdvert) &&
         Click(*Adverts().close_button);
}

void GameHarness::Start() {
  // A press from before belonged to an earlier engine, so it is forgotten, not released.
  stick_origin_.reset();
  // A folder that was handed in may be a player's, whose settings file is not ours to write.
  if (!IsDataDirTemporary()) {
    game::ServiceSettings& settings = game::Services::Current().settings;
    settings.time_server = kClosedPort;
    settings.probe_url = settings.site_url = fmt::format("http://{}", kClosedPort);
  }
  content::StartGame();
  if (bare_) {
    // Registering under the same scene names after StartGame is what replaces the real levels. The
    // closure keeps its own furnisher, so a level loaded again is furnished again.
    engine::Scenes::Register(LevelManager::SceneName(LevelManager::kSurface), [furnish = bare_->first](Object& root) {
      BuildBareLevel<game::GameScene>(root, furnish);
    });
    engine::Scenes::Register(LevelManager::SceneName(LevelManager::kMine), [furnish = bare_->second](Object& root) {
      BuildBareLevel<game::GameSceneUnderground>(root, furnish);
    });
  }
  // One second is 40 frames. The first logged error, if there is one, goes into the exception to
  // say why.
  if (!RunUntil([] { return game::GameScene::Current() != nullptr; }, 1)) {
    throw std::runtime_error("The game did not start. " + (Errors().empty() ? "" : Errors().front()));
  }
}

}  // namespace support
