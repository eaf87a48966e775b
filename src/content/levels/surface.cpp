/*
 * Builds the surface scene: the shared controller, waves, tutor, farmers and train come first,
 * then the farm and the canyon as two worlds of that one scene.
 */
#include "base/travel/train.h"
#include "content/levels/biomes.h"
#include "content/levels/guide.h"
#include "content/levels/landscape.h"
#include "content/levels/levels.h"
#include "content/levels/waves.h"
#include "content/levels/worlds.h"
#include "content/templates/base/train.h"
#include "engine/graphics/lighting.h"
#include "player/workers/fermer_spawner.h"

namespace content {

void BuildSurface(Object& root) {
  auto& scene = AddController<game::GameScene>(root);
  AddWaves(root, scene);
  AddTutor(root, scene);

  // The first hotel wakes it.
  scene.FermerSpawner = root.AddChild("farmers").Add<game::FermerSpawner>();
  scene.FermerSpawner->SetActive(false);

  // Needs scene.Player to be set by now, as it is dereferenced. Both stations share one east
  // coordinate.
  scene.Train = AddTrain(root, *scene.Player,
                         {At(kRailwayEast, kFarmStationNorth), At(kRailwayEast, kCanyonStationNorth)}, Side::kLeft);

  // Should a wide window ever see past the wilds, it sees their shade.
  root.Add<engine::Sky>().lighting.background = Color::Hex(0x4a5a34);

  Layout farm(root, scene, game::World::First, biomes::Woodland());
  LayOutFarm(farm);
  // Made from the land plan, so only after the farm is laid out. Being static, it is built on the
  // first call and added again on later ones.
  static const Landscape woodland(farm.land);
  woodland.AddTo(root);

  Layout canyon(root, scene, game::World::Second, biomes::Canyon());
  LayOutCanyon(canyon);
  static const Landscape cliffs(canyon.land);
  cliffs.AddTo(root);
}

}  // namespace content
