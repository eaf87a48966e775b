/*
 * Sets up the display where the hero shows his guns in the shop. The stand is placed far below the
 * level, with the hero's figure on a podium, one holder per gun in his hand and a camera of its
 * own. The scene receives the shop component and the camera, and the camera starts inactive.
 * Meshes and camera share the kViewer layer, which ties the picture to this stand.
 */
#include "content/templates/actors/weapon_stand.h"

#include "content/templates/actors/guns.h"
#include "content/templates/actors/hero_figure.h"
#include "core/level/layers.h"
#include "engine/animation/clip_player.h"
#include "engine/graphics/camera.h"
#include "engine/graphics/mesh_view.h"
#include "screens/weapons/shop_player.h"

namespace content {
namespace {

using namespace palette;

constexpr Vec3 kHideaway{0, -300, 0};

const Mesh& PodiumMesh() {
  static const Mesh mesh = [] {
    Model model;
    // The two discs stack from -0.7 to -0.4 and from there to 0, so the figure stands on the top
    // at the stand's origin.
    model.Lathe({0, -0.7F, 0}, {{3.5F, 0}, {3.5F, 0.3F}}, kWoodDark, 14);
    model.Lathe({0, -0.4F, 0}, {{3, 0}, {3, 0.4F}}, kWood, 14).Paint(engine::kUp, kWoodLight).Mottle(0.04F);
    // Repeated 14 times to match the 14 sides of the discs.
    model.Box({0, -0.2F, 2.98F}, Vec3(0.2F), kGold).Around(14);
    return model.Build();
  }();
  return mesh;
}

engine::Clip ShowOff() {
  return moves::Idle()
      .Turn("figure", {{0, {0, -52, 0}}, {0.5F, {0, -46, 0}}})
      .Turn("head", {{0, {-6, 30, 0}}, {0.5F, {-2, 36, 0}}})
      .Turn("right_arm", {{0, {-24, -8, 0}}, {0.5F, {-20, -8, 0}}})
      .Hold("hand", {-74, 0, 0})
      .Hold("left_leg", {-10, 0, -5})
      .Hold("right_leg", {10, 0, 5});
}

engine::Camera& AddStandCamera(Object& stand) {
  Object& object = stand.AddChild("inventoryCamera", {0, 5, 27});
  // The camera stands at z 27, so it is turned by 180 degrees to face back to the stand, and
  // pitched 15 degrees.
  object.SetLocalRotation(engine::Euler(15, 180, 0));
  object.SetActive(false);
  auto& camera = object.Add<engine::Camera>();
  camera.field_of_view = 35;
  camera.shadow_distance = 40;
  camera.layers = game::layers::kViewer;
  camera.lighting = {.sun_direction = engine::Normalized({-0.4F, -0.55F, -0.73F}), .background = Color::Hex(0x3f8fb5)};
  return camera;
}

}  // namespace

void AddWeaponStand(Object& parent, game::GameScene& scene) {
  Object& stand = Show(parent, "ShopPlayer", PodiumMesh(), kHideaway);
  Object& hand = AddFigure(stand, HeroLook()).AddHand();
  // Runs on real time, so the pose keeps moving when the game's clock is slowed or stopped.
  stand.Add<engine::ClipPlayer>(ShowOff()).real_time = true;

  auto& shop = stand.Add<game::ShopPlayer>();
  // Holders are added in the order of the gun numbers, so weapons[gun] is the gun of that number.
  // Only the pistol's starts active.
  for (int gun = 0; gun < kGunCount; ++gun) {
    Object& holder = hand.AddChild("gun");
    holder.SetActive(gun == kPistol);
    shop.weapons.emplace_back(holder.Add<game::ShopWeapon>());
    shop.weapons.back()->weaponParts = AddGunParts(holder, gun);
  }
  // Must follow the figure and the guns, since only meshes already in the tree are moved to the
  // viewer's layer.
  for (engine::MeshView* view : stand.GetAllInTree<engine::MeshView>()) view->Owner().SetLayer(game::layers::kViewer);
  scene.ShopPlayer = shop;
  scene.inventoryCamera = AddStandCamera(stand);
}

}  // namespace content
