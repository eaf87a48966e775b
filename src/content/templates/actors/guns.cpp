/*
 * Turns the gun models into meshes, icons and working weapons. LookOf keeps the built meshes,
 * AddGunParts hangs them on a holder, and AddGun puts a Weapon on top, with its muzzle, firing
 * point and shots. Load then gives the four guns with bullets a tracer and a discharge, and the
 * other two a splash, a puff and a lasting jet.
 */
#include "content/templates/actors/guns.h"

#include "content/art/effects.h"
#include "content/art/palette.h"
#include "content/templates/actors/gun_models.h"
#include "content/templates/actors/projectiles.h"
#include "player/player_base.h"

namespace content {
namespace {

using game::SoundCollection;
using game::SpecialType;
using namespace palette;

/// Larger than life, to be told apart from the level's camera.
constexpr float kHeldScale = 1.2F;

struct GunLook {
  std::vector<Mesh> parts;
  Vec3 muzzle;
};

// The first call builds the meshes of all guns at once. Later calls share them, and the reference
// stays good because the array is static.
const GunLook& LookOf(int gun) {
  static const std::array looks = [] {
    std::array<GunLook, kGunCount> all;
    for (int i = 0; i < kGunCount; ++i) {
      const GunModels models = MakeGunModels(i);
      for (const Model& part : models.parts) all[i].parts.push_back(part.Build());
      all[i].muzzle = models.muzzle;
    }
    return all;
  }();
  return looks.at(gun);
}

void LoadBullets(game::Weapon& weapon, Color color, float size, SoundCollection sound) {
  weapon.bullets = {projectiles::Tracer(color, size)};
  weapon.shell = projectiles::Discharge(size);
  weapon.SoundCollection = sound;
}

void LoadJet(game::Weapon& weapon, SpecialType type) {
  weapon.bullets = {projectiles::Splash(type)};
  weapon.shell = projectiles::Puff(type);
  // The jet hangs on the muzzle, so `shellPos` must be set before this runs. It starts switched
  // off, unlike the templates above, which are merely stored.
  weapon.SplashParticle = effects::Add(*weapon.shellPos, projectiles::Jet(type)).Owner();
  weapon.SplashParticle->SetActive(false);
}

void Load(game::Weapon& weapon, int gun) {
  switch (gun) {
    case kPistol:
      return LoadBullets(weapon, kLamplight, 1, SoundCollection::Pistol);
    case kRifle:
      return LoadBullets(weapon, kGold, 1.2F, SoundCollection::m16);
    case kMachineGun:
      return LoadBullets(weapon, kEmber, 1.1F, SoundCollection::machine);
    case kSniperRifle:
      return LoadBullets(weapon, kIce, 1.9F, SoundCollection::Sniper_Shot);
    // Takes all other numbers, and what is not the flame thrower freezes. In AddGun a number out
    // of range has already thrown in LookOf.
    default:
      return LoadJet(weapon, gun == kFlameThrower ? SpecialType::fire : SpecialType::frozen);
  }
}

}  // namespace

bool IsTwoHanded(int gun) { return gun != kPistol; }

Model GunModel(int gun, int parts) {
  const GunModels models = MakeGunModels(gun);
  // Roughly how far the gun reaches back behind the grip. A rifle spans -0.7 to 2.1, so it is
  // shifted by (0.7 - 2.1) / 2 = -0.7 and lies between -1.4 and 1.4.
  const float stock = IsTwoHanded(gun) ? 0.7F : 0.2F;
  Model whole;
  for (int i = 0; i < parts; ++i) whole.Add(models.parts.at(i), {0, -0.3F, (stock - models.muzzle.z) / 2});
  return whole;
}

std::vector<engine::Ref<Object>> AddGunParts(Object& holder, int gun) {
  holder.SetLocalScale(kHeldScale);
  std::vector<engine::Ref<Object>> parts;
  for (const Mesh& mesh : LookOf(gun).parts) {
    Object& part = Show(holder, "part", mesh);
    // The list is still empty for the first mesh alone, so the plain gun shows and the rest wait
    // for their grade.
    part.SetActive(parts.empty());
    parts.emplace_back(part);
  }
  return parts;
}

game::Weapon& AddGun(Object& hand, int gun, game::PlayerBase& owner) {
  Object& object = hand.AddChild("gun");
  auto& weapon = object.Add<game::Weapon>();
  weapon.WeaponIndex = gun;
  weapon.WeaponType = IsTwoHanded(gun) ? game::WeaponType::TwoHandSword : game::WeaponType::Sword;
  weapon.player = owner;
  weapon.weaponStages = AddGunParts(object, gun);
  weapon.shellPos = object.AddChild("muzzle", LookOf(gun).muzzle);
  weapon.ShootPos = owner.Owner().AddChild("ShootPos", {0.4F, projectiles::kShotHeight + 0.4F, 0.5F});
  // Last, since LoadJet needs the muzzle made above.
  Load(weapon, gun);
  return weapon;
}

}  // namespace content
