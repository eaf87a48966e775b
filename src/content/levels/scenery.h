#pragma once

#include <vector>

#include "content/levels/layout.h"

namespace content {

/// Makes a prop's model, with its front toward +x. It is called once, and all such props share the mesh.
using PropMaker = Model (*)();

/// Puts up what is only there to be seen, and keeps growth away from it.
class Scenery {
 public:
  explicit Scenery(Layout& layout) : land(layout.land), root_(layout.root.AddChild("scenery")) {}

  LandPlan& land;

  /// A prop that is in the way wherever it touches the ground.
  Object& Put(PropMaker prop, Vec3 at, float yaw = 0, float scale = 1);

  /// Several of them, each turned and sized a little differently.
  void Dot(PropMaker prop, const std::vector<Vec3>& places, float scale = 1);

  /// A prop that can be walked through or under.
  Object& Overlay(PropMaker prop, Vec3 at, float yaw = 0, float scale = 1);

  /// A round body under a part of an overlay that stands on the ground, as an arch's foot does; `at` is in its own
  /// space.
  void Hold(const Object& overlay, Vec3 at, float radius);

  /// A fence, a wall or a hedge through these points, of sections that run along z.
  void Fence(PropMaker section, const std::vector<Vec3>& points);

  /// The same for what is not in the way: stepping stones, rails, wires.
  void Line(PropMaker section, const std::vector<Vec3>& points);

  /// A rectangle of terrain between two corners.
  void Field(const Terrain& terrain, Vec3 one, Vec3 other, float rounding = 0.5F);

  void Shine(Vec3 at, Color color, float reach);

  /// Once the land is all laid: a prop that stands nearer its edge than the hero's width leaves a gap that looks open
  /// and holds him, so it is moved up to the edge.
  void HoldOffTheEdge();

  void Campfire(Vec3 at);
  void Windmill(Vec3 at);

  /// Flags strung over a road, whose poles hold him.
  void Bunting(Vec3 at);

  /// A dark mouth in the rock for enemies to come out of, on dead ground.
  void Lair(PropMaker hollow, Vec3 at, float yaw);

 private:
  struct Placed {
    engine::Ref<Object> shown;
    engine::Ref<Object> solid;
    std::vector<Vec3> rim;  // Points round its body on the ground, in the body's own space.
  };

  Object& root_;
  std::vector<Placed> placed_;
};

}  // namespace content
