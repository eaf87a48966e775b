/*
 * Builds six traps in layers. AddTrap makes what they share: the building, its type and row, the
 * pad, the drop point and the look. AddTower adds a plot to that, while AddFloor makes it
 * something to walk over. Arm then gives the two turrets a sensor, a head and a muzzle, and
 * AddRays gives the arc towers their bolts. Both hang things on the tower's model or lights, so
 * they must come after AddTower.
 */
#include "content/templates/base/traps.h"

#include <fmt/core.h>
#include <cstddef>
#include <string>
#include <vector>

#include "base/buildings/set_resourses.h"
#include "content/art/effects.h"
#include "content/art/model.h"
#include "content/art/palette.h"
#include "content/art/trap_models.h"
#include "content/templates/actors/projectiles.h"
#include "content/templates/base/fittings.h"
#include "content/templates/base/site.h"
#include "core/level/layers.h"
#include "enemies/traps/arc_towers.h"
#include "enemies/traps/floor_traps.h"
#include "enemies/traps/trap_type.h"
#include "enemies/traps/turrets.h"
#include "engine/animation/clip.h"
#include "engine/animation/clip_player.h"
#include "engine/graphics/mesh_view.h"
#include "engine/math/color.h"
#include "engine/math/random.h"
#include "engine/physics/collider.h"
#include "player/weapons/bullet.h"

namespace content {
namespace {

using engine::Ref;

using namespace palette;
using namespace trap_models;
using game::TrapType;
using game::UpduteTypeTower;

constexpr float kTowerPadDistance = 4.5F;
constexpr int kGunRange = 16;
constexpr int kFireRange = 13;
constexpr float kArcRange = 11;

// `type` and `row` are set apart because they don't pair off: the gun and fire towers have one
// type but two rows.
template <class T>
T& AddTrap(Object& parent, const Site& site, const Look& look, TrapType type, UpduteTypeTower row, float pad_distance) {
  auto& trap = AddBuilding<T>(parent, fmt::format("trap_{}", site.index), site);
  trap.CurTupe = type;
  trap.UpduteTypeTower = row;
  AddDropPoint(trap, AddPad(trap.Owner(), pad_distance).LocalPosition(), site.resource);
  Erect(trap, look);
  return trap;
}

template <class T>
T& AddTower(Object& parent, const Site& site, const Look& look, TrapType type, UpduteTypeTower row) {
  auto& tower = AddTrap<T>(parent, site, look, type, row, kTowerPadDistance);
  AddPlot(tower, {3, 3, 3});
  return tower;
}

template <class T>
T& AddFloor(Object& parent, const Site& site, const Look& look, TrapType type, UpduteTypeTower row) {
  // A distance of 0 puts the pad in the middle of the floor. The next lines then lift the drop
  // point and NoEnergy above it, so both must exist by now.
  auto& floor = AddTrap<T>(parent, site, look, type, row, 0);
  floor.SetResourses->Owner().SetLocalPosition({0, 0.2F, 0});
  floor.NoEnergy->SetLocalPosition({0, 2, 0});
  floor.Owner().SetLayer(game::layers::kBarrier);
  // Eight high around 3.5, so it runs from 0.5 below the floor's origin to 7.5 above.
  engine::AddTrigger<engine::BoxCollider>(floor.Owner(), Vec3(7, 8, 6), Vec3(0, 3.5F, 0));
  return floor;
}

// Changes the layer of the object it is given. Turrets pass a child made for this, and the arc
// towers pass themselves.
void AddSensor(Object& object, float range) {
  object.SetLayer(game::layers::kSensor);
  engine::AddTrigger<engine::SphereCollider>(object, range);
}

// The sensor's radius and AttakeDistance come from the same `range`, so the two agree. Sensor and
// head are children of TurtnOnModel, and the muzzle is a child of the head, so that it turns with
// the gun. The ghost comes last because it copies the gun's pose.
void Arm(game::Turret& turret, const Mesh& head, int range) {
  Object& sensor = turret.TurtnOnModel->AddChild("sensor");
  AddSensor(sensor, static_cast<float>(range));
  turret.checkEnemyTrap = sensor.Add<game::CheckEnemyTrap>();
  turret.AttakeDistance = range;
  turret.gun = Show(*turret.TurtnOnModel, "head", head, kPivot, {0, 130, 0});
  turret.ShootPos = turret.gun->AddChild("muzzle", {0, 0, kBarrelLength});

  Object& ghost = AddGhost(turret, head);
  ghost.SetLocal(turret.gun->Local());
}

/// Rays that start at one point. They go out with the tower's lights.
std::vector<Ref<Object>> AddRays(game::ArcTower& tower, Vec3 from, Color color) {
  static const Mesh zigzag = [] {
    constexpr int kKinks = 8;
    // A fixed seed gives the same zigzag in every run.
    engine::Random random(3);
    Model model;
    Vec3 last{};
    for (int i = 1; i <= kKinks; ++i) {
      // Odd kinks swing to one side and even ones to the other, and the last has no swing, which
      // brings the tip back to x 0.
      const float swing = i == kKinks ? 0 : random.Range(0.15F, 0.45F) * (i % 2 == 0 ? 1.0F : -1.0F);
      const Vec3 next{swing, random.Range(-0.2F, 0.2F), static_cast<float>(i)};
      model.Rod(last, next, 0.11F, engine::kWhite, 3);
      last = next;
    }
    // Eight steps of 1 are squeezed into a length of 1 along z, so a z scale of 5 makes a bolt 5
    // long.
    model.All().Scale({1, 1, 1.0F / kKinks}).Glow();
    return model.Build();
  }();

  std::vector<Ref<Object>> rays;
  // `maxReins` must be set before this call, or the number of rays won't match it.
  for (int i = 0; i < tower.maxReins; ++i) {
    Object& ray = tower.Light->AddChild("ray", from);
    // Even shares of a full turn: three rays face 0, 120 and 240 degrees, and six are 60 apart.
    ray.SetLocalRotation(engine::Euler(-30, 360 * static_cast<float>(i) / static_cast<float>(tower.maxReins), 0));
    Object& bolt = Show(ray, "bolt", zigzag);
    auto& view = bolt.Require<engine::MeshView>();
    view.tint = color;
    view.casts_shadow = false;
    Spin(bolt, {0, 0, 360}, 0.11F + 0.013F * static_cast<float>(i));
    // Keeps the outer object, not the bolt: the bolt spins inside it, and the ray's own rotation
    // stays free to be set.
    rays.emplace_back(ray);
  }
  return rays;
}

}  // namespace

game::Machine& AddGunTower(Object& parent, const Site& site) {
  static const Look look({GunStand()});
  static const Mesh head = GunHead().Build();
  auto& tower = AddTower<game::Machine>(parent, site, look, TrapType::MachiteGun, UpduteTypeTower::Gun);
  Arm(tower, head, kGunRange);
  tower.bullet = projectiles::Tracer(kGold, 1.3F);
  return tower;
}

game::FireGun& AddFireTower(Object& parent, const Site& site) {
  static const Look look({FireStand()});
  static const Mesh head = FireHead().Build();
  auto& tower = AddTower<game::FireGun>(parent, site, look, TrapType::MachiteGun, UpduteTypeTower::FireGun);
  Arm(tower, head, kFireRange);
  tower.bullet = projectiles::Splash(game::SpecialType::fire);
  tower.fire = effects::Add(*tower.ShootPos, effects::Waiting(projectiles::Jet(game::SpecialType::fire)));
  return tower;
}

game::Tesla& AddTeslaTower(Object& parent, const Site& site) {
  static const Look look({TeslaTower(), TeslaGlow()});
  auto& tower = AddTower<game::Tesla>(parent, site, look, TrapType::Tesla, UpduteTypeTower::Tesla);
  AddSensor(tower.Owner(), kArcRange);
  tower.maxReins = 3;
  // Mirrors the horn in x for the left side. Each horn gets three rays of its own, six in all.
  tower.rainsLeft = AddRays(tower, kTeslaHorn * Vec3(-1, 1, 1), kIce);
  tower.rainsRight = AddRays(tower, kTeslaHorn, kIce);
  return tower;
}

game::TeslaBall& AddTeslaBall(Object& parent, const Site& site) {
  static const Look look({TeslaBallStand(), TeslaBallGlow()});
  auto& tower = AddTower<game::TeslaBall>(parent, site, look, TrapType::Tesla, UpduteTypeTower::TeslaBall);
  AddSensor(tower.Owner(), kArcRange);
  tower.maxReins = 6;
  tower.rains = AddRays(tower, kTeslaOrb, kCrystal.Shaded(1.25F));
  effects::Add(*tower.Light, effects::Crackle(1.4F), kTeslaOrb);
  return tower;
}

game::Shreder& AddShredder(Object& parent, const Site& site) {
  static const Look look({ShredderBed()});
  static const Mesh blade = Blade().Build();
  auto& floor = AddFloor<game::Shreder>(parent, site, look, TrapType::Shreder, UpduteTypeTower::Shreder);
  engine::Clip whirl = engine::Clip::Loop(0.5F);
  for (std::size_t i = 0; i < kBladePoints.size(); ++i) {
    // The clip finds the blade by this name, so both uses must agree.
    const std::string name = fmt::format("blade_{}", i);
    Show(*floor.TurtnOnModel, name, blade, kBladePoints[i]);
    whirl.Spin(name, {0, 360, 0});
    AddGhost(floor, blade).SetLocalPosition(kBladePoints[i] * Vec3(1, 0.5F, 1));
  }
  floor.animation = floor.TurtnOnModel->Add<engine::ClipPlayer>(whirl);
  return floor;
}

game::ElectricGround& AddElectricFloor(Object& parent, const Site& site) {
  static const Look look({ElectricFloor(), ElectricFloorGlow()});
  auto& floor =
      AddFloor<game::ElectricGround>(parent, site, look, TrapType::ElectricGround, UpduteTypeTower::ElectricGround);
  effects::Add(*floor.Light, effects::Crackle(2.4F), {0, 0.3F, 0});
  return floor;
}

}  // namespace content
