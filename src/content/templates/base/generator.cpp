/*
 * Builds the generator from a still housing and a separate set of moving and glowing parts.
 * AddGenerator first fits out the site with plot, pad, drop point and repair, then erects the
 * model and hangs works, wreckage and health bar on it, so that these are seen only along with the
 * model. The coil, fan and exhaust positions are shared by Housing and AddWorks, which keeps the
 * effects on the parts they belong to.
 */
#include "content/templates/base/generator.h"

#include <fmt/core.h>

#include "base/power/transformator.h"
#include "content/art/architecture.h"
#include "content/art/effects.h"
#include "content/art/items.h"
#include "content/art/model.h"
#include "content/art/palette.h"
#include "content/art/theme.h"
#include "content/templates/actors/overheads.h"
#include "content/templates/base/fittings.h"
#include "content/templates/base/site.h"
#include "core/save/resourses_type.h"
#include "engine/math/color.h"
#include "screens/hud/hp_bar.h"

namespace content {
namespace {

using namespace palette;
using namespace architecture;

constexpr Vec3 kCoil{1.1F, 3, -0.5F};
constexpr Vec3 kFan{-1.15F, 1.65F, 1.62F};
constexpr Vec3 kExhaust{2.45F, 0, -1.5F};

Facade Housing() {
  Facade generator;
  Model& body = generator.body;
  body.Block({}, {6, 0.45F, 5}, kSlate, {0.95F, 0.95F});
  body.Rounded({0, 1.6F, 0}, {4.6F, 2.4F, 3.2F}, 0.25F, kTeal);
  body.Block({0, 2.7F, 0}, {4.8F, 0.3F, 3.4F}, kSteel, {0.94F, 0.92F});
  body.Rod(kFan - Vec3(0, 0, 0.1F), kFan + Vec3(0, 0, 0.04F), 0.9F, kCream, 10).Paint(engine::kForward, kInk);
  // The hull is 3.2 deep, so its front is at z = 1.6; slats and lamps are set at 1.62 to show in
  // front of it.
  body.Decal({0.9F, 0.95F, 1.62F}, {1.7F, 0.16F}, kInk).Repeat(3, {0, 0.3F, 0});
  body.Box({0.35F, 2.15F, 1.62F}, {0.3F, 0.3F, 0.12F}, kRed).Repeat(3, {0.55F, 0, 0});

  body.Lathe(kCoil, {{0.7F, 0}, {0.4F, 0.3F}, {0.65F, 0.55F}, {0.35F, 0.8F}, {0.6F, 1.05F}, {0.25F, 1.3F}}, kEmber, 6)
      .MirrorX();
  body.Ball(kCoil + Vec3(0, 1.6F, 0), 0.42F, kSlate).MirrorX();
  body.Lathe(kExhaust, {{0.3F, 0}, {0.3F, 4}, {0.45F, 4.1F}, {0.45F, 4.5F}}, kSlate, 6).Paint(engine::kUp, kInk);
  body.Add(Barrel(kRed), {-2.5F, 0.45F, -1.2F});
  body.Add(Emblem(items::Bolt(), kInk, 0.85F), {0, 3.5F, 1.3F});
  return generator;
}

/// All that shows only while it runs.
Object& AddWorks(Object& model) {
  static const Mesh bulbs = [] {
    Model glow;
    // Slightly larger than the dark ball in the housing, 0.55 against 0.42, so that it covers it
    // completely while the works are shown. The green lamps cover the red ones in the same way.
    glow.Ball(kCoil + Vec3(0, 1.6F, 0), 0.55F, kGold).Mottle(0.1F).Glow().MirrorX();
    glow.Box({0.35F, 2.15F, 1.66F}, {0.34F, 0.34F, 0.12F}, kLeaf.Shaded(1.3F)).Repeat(3, {0.55F, 0, 0}).Glow();
    return glow.Build();
  }();
  static const Mesh blades = [] {
    Model fan;
    // Three strips through the hub, 60 degrees apart, look like six blades. Each reaches 0.75 from
    // the middle, inside the disc of radius 0.9.
    for (const float degrees : {0.0F, 60.0F, 120.0F})
      fan.Decal({0, 0, 0.1F}, {1.5F, 0.26F}, kSteel).Turn({0, 0, degrees});
    return fan.Build();
  }();
  Object& works = Show(model, "works", bulbs);
  Spin(Show(works, "fan", blades, kFan), {0, 0, 360}, 0.8F);
  effects::Add(works, effects::Crackle(0.9F), {0, kCoil.y + 1.6F, kCoil.z});
  effects::Add(works, effects::Smoke(engine::kWhite, 0.6F), kExhaust + Vec3(0, 4.5F, 0));
  return works;
}

}  // namespace

game::Transformator& AddGenerator(Object& parent, const Site& site, int repair_cost, int hp) {
  static const Look look(Housing());
  auto& generator = AddBuilding<game::Transformator>(parent, fmt::format("generator_{}", site.index), site);
  AddPlot(generator, {6, 3, 5});
  // The pad has to be there before MakeRepairable, which puts the repair square on it.
  AddDropPoint(generator, AddWalkInPad(generator.Owner()).LocalPosition(), game::ResoursesType::Gear);
  MakeRepairable(generator, hp, repair_cost);

  Object& model = Erect(generator, look);
  generator.particles = {AddWorks(model)};
  generator.destroyParticles = AddWreckage(model, {0, 3, 0});
  generator.HpBar = AddHealthBar(model, 6.2F, ui::kGreen, 170);
  generator.HpBar->Hide();
  return generator;
}

}  // namespace content
