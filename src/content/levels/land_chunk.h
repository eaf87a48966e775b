#pragma once

#include <cstdint>
#include <vector>

#include "content/levels/land_plan.h"
#include "engine/math/random.h"

namespace content {

/// Makes the meshes of one square of a landscape. All its chance depends on the place, so neighbours agree.
class LandChunk {
 public:
  static constexpr float kSize = 20;

  LandChunk(const LandPlan& plan, Vec3 corner);

  /// With all that can be walked through.
  Mesh Ground();
  Mesh Wilds();

  /// Flat ground full of these models, for the squares where the plan has nothing.
  Mesh Thicket(const std::vector<Model>& models);

 private:
  using Patch = LandPlan::Patch;
  using Polygon = std::vector<Vec3>;

  Vec3 Corner(int x, int z) const;
  void LayFloor();
  void PaintFacet(Polygon rest);
  void Fill(const Polygon& polygon, Color color, bool glows = false);

  /// Paints the part of `rest` where `distance` finds the terrain, and takes it away.
  template <class Field>
  void PaintTerrain(Polygon& rest, const Terrain& terrain, float shade, Field distance);

  template <class Field>
  void Grow(const Terrain& terrain, const Patch* patch, Field distance);
  void StrewClutter();

  /// Whether no patch lies there on top of `under`, or none at all for null.
  bool IsUncovered(Vec3 at, const Patch* under) const;
  bool HasRoomForTall(Vec3 at, float girth) const;

  /// Visits the points of a grid, each nudged by up to `nudge` of the spacing.
  template <class Visit>
  void ForEachSpot(float spacing, float nudge, std::uint64_t salt, Visit visit) const;

  /// `yaw` is in radians, and `scale` is of its girth and its height.
  void Stamp(const Model& model, Vec3 at, float yaw = 0, Vec2 scale = {1, 1});
  void Scatter(const Model& model, Vec3 at, engine::Random& chance);

  /// Colours the faces so far with the plan's lights.
  void Illuminate();
  Mesh Finish();

  Vec3 corner_;
  LandPlan plan_;
  std::vector<engine::Face> faces_;
  bool needs_floor_ = false;
};

}  // namespace content
