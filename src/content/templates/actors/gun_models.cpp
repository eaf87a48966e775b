/*
 * Shapes the six guns, each as a plain gun and three additions, together with the point its shots
 * leave from. A maker binds the four models of `parts` to names and fills them in order of grade,
 * all in the same space, so that an addition fits when laid over the parts before it. Tube,
 * AddGrip, AddStock and AddScope supply the pieces that several guns share. MakeGunModels picks
 * the maker by the gun's number.
 */
#include "content/templates/actors/gun_models.h"

#include "content/art/palette.h"
#include "content/templates/actors/guns.h"

namespace content {
namespace {

using namespace palette;

constexpr float kBore = 0.36F;  // The height of every barrel above the grip.

// A rod lying along z in the plane x = 0, from `from` to `to`. A negative `from` reaches back
// behind the hand.
Piece Tube(Model& model, float from, float to, float radius, Color color, float height = kBore) {
  return model.Rod({0, height, from}, {0, height, to}, radius, color);
}

// The beam slants back as it goes down and passes close by the origin, which is where the hand
// holds the gun.
void AddGrip(Model& model, Color color) { model.Beam({0, 0.25F, 0.05F}, {0, -0.35F, -0.12F}, {0.24F, 0.3F}, color); }

// Made upright and turned -98 about x, so it runs backwards and dips a little, and its wider end
// comes to the shoulder.
void AddStock(Model& model, Color color) {
  model.Block({0, 0.28F, -0.1F}, {0.26F, 0.85F, 0.34F}, color, {1, 1.7F}).Turn({-98, 0, 0});
}

// Both ends get the lens colour. The bracket stands halfway along, from 0.52 to 0.72, and closes
// the gap between the gun's body and the tube, whose underside is at 0.64.
void AddScope(Model& model, float from, float to, Color lens) {
  Tube(model, from, to, 0.16F, kInk, 0.8F).Paint(engine::kForward, lens).Paint(-engine::kForward, lens);
  model.Box({0, 0.62F, (from + to) / 2}, {0.12F, 0.2F, 0.3F}, kSlate);
}

GunModels Pistol() {
  // There is one muzzle for all grades: an addition at the front of the barrel does not move it.
  GunModels gun{.muzzle = {0, kBore, 1.3F}};
  auto& [plain, second, third, fourth] = gun.parts;
  AddGrip(plain, kWood);
  plain.Box({0, kBore, 0.2F}, {0.3F, 0.36F, 0.7F}, kSteel);
  Tube(plain, 0.1F, 0.5F, 0.26F, kSlate, 0.33F);
  Tube(plain, 0.5F, 1.25F, 0.13F, kSteel).Paint(engine::kForward, kInk);
  second.Box({0, 0.5F, 0.85F}, {0.14F, 0.14F, 0.85F}, kSlate);
  Tube(third, 1.1F, 1.4F, 0.2F, kGold).Paint(engine::kForward, kInk);
  AddScope(fourth, -0.05F, 0.6F, kRed);
  return gun;
}

GunModels Rifle() {
  GunModels gun{.muzzle = {0, kBore, 2.1F}};
  auto& [plain, second, third, fourth] = gun.parts;
  AddGrip(plain, kWoodDark);
  AddStock(plain, kWood);
  plain.Box({0, kBore, 0.3F}, {0.32F, 0.42F, 0.9F}, kSlate);
  plain.Box({0, 0.3F, 1.1F}, {0.3F, 0.32F, 0.75F}, kWood);
  Tube(plain, 0.7F, 2.05F, 0.1F, kSteel, 0.42F);
  plain.Beam({0, 0.2F, 0.5F}, {0, -0.3F, 0.66F}, {0.2F, 0.3F}, kInk);
  Tube(second, 1.85F, 2.2F, 0.17F, kInk, 0.42F);
  AddScope(third, 0, 0.7F, kIce);
  fourth.Box({0, 0.3F, 0.9F}, {0.36F, 0.38F, 0.12F}, kGold).Repeat(2, {0, 0, 0.4F});
  fourth.Beam({0, 0.2F, 1.5F}, {0, 0.16F, 2.6F}, {0.05F, 0.16F}, kCream);
  return gun;
}

GunModels MachineGun() {
  GunModels gun{.muzzle = {0, kBore, 2.15F}};
  auto& [plain, second, third, fourth] = gun.parts;
  AddGrip(plain, kInk);
  plain.Rounded({0, kBore, 0.2F}, {0.62F, 0.62F, 1.2F}, 0.12F, kLeafDark);
  // The barrels are made standing, because Around spreads copies about the upright axis. Only then
  // is the bundle turned to lie along z. Set at 0.8 and 1.35 long, it ends at 2.15, right at the
  // muzzle.
  Model barrels;
  barrels.Rod({0.2F, 0, 0}, {0.2F, 1.35F, 0}, 0.09F, kSteel, 4).Around(5);
  plain.Add(barrels, {0, kBore, 0.8F}).Turn({90, 0, 0});
  // The clamp's radius of 0.34 takes in the barrels, which reach 0.2 + 0.09 = 0.29 from the
  // middle.
  Tube(plain, 1.7F, 1.85F, 0.34F, kInk);
  second.Rod({-0.3F, -0.05F, 0.5F}, {0.3F, -0.05F, 0.5F}, 0.4F, kGold, 8);
  Tube(third, 0.8F, 1.3F, 0.36F, kSlate);
  fourth.Box({0, 0.55F, 0.82F}, {1.1F, 0.9F, 0.1F}, kRed).Turn({-12, 0, 0});
  return gun;
}

GunModels SniperRifle() {
  GunModels gun{.muzzle = {0, kBore, 2.9F}};
  auto& [plain, second, third, fourth] = gun.parts;
  AddGrip(plain, kInk);
  AddStock(plain, kDenim);
  plain.Box({0, 0.32F, 0.6F}, {0.3F, 0.38F, 1.5F}, kDenim);
  Tube(plain, 1.2F, 2.8F, 0.1F, kSlate);
  AddScope(plain, -0.05F, 0.95F, kIce);
  second.Box({0, kBore, 2.75F}, {0.42F, 0.24F, 0.36F}, kInk);
  third.Beam({0.08F, 0.25F, 1.6F}, {0.3F, -0.3F, 2}, 0.08F, kSteel).MirrorX();
  // A collar round the front of the scope that the plain gun already has, so it uses the scope's
  // height of 0.8 and not kBore. If that scope moves, this must follow.
  Tube(fourth, 0.85F, 1.15F, 0.25F, kGold, 0.8F).Paint(engine::kForward, kIce);
  Tube(fourth, 1.6F, 1.7F, 0.17F, kGold).Repeat(3, {0, 0, 0.3F});
  return gun;
}

GunModels FlameThrower() {
  GunModels gun{.muzzle = {0, kBore, 2.1F}};
  auto& [plain, second, third, fourth] = gun.parts;
  AddGrip(plain, kInk);
  Tube(plain, -0.45F, 0.85F, 0.36F, kRed);
  Tube(plain, 0.85F, 1.6F, 0.15F, kSteel);
  // The nozzle flares from 0.17 to 0.38 over a length of 0.55. Turned forward from 1.5, it ends at
  // 2.05, just short of the muzzle.
  plain.Lathe({0, kBore, 1.5F}, {{0.17F, 0}, {0.38F, 0.55F}}, kSlate, 6).Paint(engine::kUp, kEmber).Turn({90, 0, 0});
  second.Ball({0, -0.1F, 0.65F}, 0.34F, kGold);
  Tube(third, 0.95F, 1.05F, 0.28F, kEmber).Repeat(3, {0, 0, 0.2F}).Glow();
  fourth.Rod({0.42F, 0.55F, -0.3F}, {0.42F, 0.55F, 0.6F}, 0.2F, kGold).MirrorX();
  return gun;
}

GunModels FrostGun() {
  GunModels gun{.muzzle = {0, kBore, 2}};
  auto& [plain, second, third, fourth] = gun.parts;
  AddGrip(plain, kSlate);
  plain.Rounded({0, kBore, 0.3F}, {0.5F, 0.52F, 1.4F}, 0.14F, kCream);
  plain.Ball({0, 0.75F, 0.15F}, 0.36F, kIce).Glow().Mottle(0.1F);
  // Turned forward from 1 and 1 long, it comes to its point exactly at the muzzle.
  plain.Lathe({0, kBore, 1}, {{0.2F, 0}, {0.24F, 0.5F}, {0, 1}}, kWater, 5).Turn({90, 0, 0}).Mottle(0.1F);
  Tube(second, 1.05F, 1.15F, 0.42F, kDenim).Repeat(2, {0, 0, 0.28F});
  third.Beam({0.3F, kBore, 0.6F}, {0.5F, kBore, 1.9F}, 0.11F, kSteel).MirrorX();
  fourth.Cone({0.22F, 0.55F, -0.25F}, 0.16F, 0.75F, kIce, 4).Turn({-35, 0, -30}).Glow().MirrorX();
  return gun;
}

}  // namespace

GunModels MakeGunModels(int gun) {
  // In the order of the enum Gun. LookOf asks for all numbers below kGunCount, so a new gun needs
  // its maker here too; `at` throws for a number outside the list.
  constexpr std::array kMakers{Pistol, Rifle, MachineGun, SniperRifle, FlameThrower, FrostGun};
  return kMakers.at(gun)();
}

}  // namespace content
