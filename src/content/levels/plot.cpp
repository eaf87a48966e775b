/*
 * Builds two meshes for a building's plot: trodden earth, which belongs to the building and shows
 * with it, and weeds, which stand apart under the parent. A Clearing on the building hides the
 * weeds when it starts. Both meshes are laid out in the building's own space, round the line from
 * it towards its pad.
 */
#include "content/levels/plot.h"

#include "content/levels/biomes.h"
#include "engine/graphics/mesh_view.h"
#include "engine/math/random.h"
#include "engine/scene/component.h"

namespace content {
namespace {

constexpr int kWeeds = 24;
constexpr int kSpots = 14;
constexpr int kRimCorners = 14;

/// Takes the weeds away when its building first shows.
class Clearing : public engine::Component {
 public:
  engine::Ref<Object> weeds;

 private:
  void WhenStarted() override { weeds->SetActive(false); }
};

/// One of `count` points that a golden-angle spiral spreads evenly over the unit disc.
Vec3 Spiral(int index, int count) {
  const float share = (static_cast<float>(index) + 0.5F) / static_cast<float>(count);
  // The square root gives every point an equal share of the disc's area. With 24 points, the first
  // lies 0.14 from the centre and the last 0.99.
  return engine::Euler(0, 137.5F * static_cast<float>(index), 0) * engine::kForward * std::sqrt(share);
}

/// An uneven oval round the line from the origin to `end`.
std::vector<Vec3> Oval(Vec3 end, float radius, float height, engine::Random chance) {
  std::vector<Vec3> rim;
  for (int i = 0; i < kRimCorners; ++i) {
    const Vec3 outward = engine::Euler(0, 360.0F * (static_cast<float>(i) + 0.25F) / kRimCorners, 0) * engine::kForward;
    // A corner goes round whichever end it faces, which stretches the circle along the line.
    const Vec3 center = glm::dot(outward, end) > 0 ? end : engine::kZero;
    rim.push_back(center + outward * (radius + chance.Range(-0.25F, 0.25F)) + engine::kUp * height);
  }
  return rim;
}

}  // namespace

void AddPlot(Object& parent, Object& building, Vec3 pad, const Biome& biome) {
  const Vec3 at = building.Position();
  // Seeded by position, so a plot looks the same each time it is built. At x 2 and z 5 the seed is
  // 267.
  engine::Random chance(static_cast<std::uint64_t>(std::lround(at.x * 131 + at.z)));
  const Vec3 reach = building.ToLocal(pad) * 0.8F;

  Model earth;
  earth.Polygon(Oval(reach, kPlotWidth / 2, 0.07F, chance), biome.road.color).Mottle(0.015F);
  // Oval takes its random source by value, so both rims draw the same bumps and the border stays
  // an even 0.35 wide. It lies a little lower than the earth, which covers all but that border.
  earth.Polygon(Oval(reach, kPlotWidth / 2 + 0.35F, 0.055F, chance),
                engine::Lerp(biome.road.color, biome.road.rim, 0.4F));
  for (int i = 0; i < kSpots; ++i) {
    const Vec3 spot = reach / 2.0F + Spiral(i, kSpots) * Vec3(0.36F * kPlotWidth, 0, 0.68F * kPlotWidth);
    earth.Add(chance.Pick(biome.road.litter.models), spot + 0.05F * engine::kUp)
        .Turn({0, chance.Range(0.0F, 360.0F), 0});
  }
  Show(building, "plot", earth.Build()).Require<engine::MeshView>().casts_shadow = false;

  Model growth;
  for (int i = 0; i < kWeeds; ++i) {
    // These draws follow those for the litter, so changing kSpots changes the weeds too.
    const Vec3 spot = reach / 2.0F + Spiral(i, kWeeds) * Vec3(0.5F * kPlotWidth, 0, 0.62F * kPlotWidth);
    growth.Add(chance.Pick(biome.weeds), spot).Scale(chance.Range(0.8F, 1.2F));
  }
  // The weeds are not the building's children, so they need its position and rotation passed on.
  building.Add<Clearing>().weeds = Show(parent, "weeds", growth.Build(), at, engine::EulerAngles(building.Rotation()));
}

}  // namespace content
