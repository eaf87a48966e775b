#pragma once

#include "engine/physics/body.h"
#include "engine/physics/joint.h"
#include "engine/physics/physics.h"
#include "support/fixture.h"

/// The pieces that the small scenes of the physics and navigation tests are made of.
namespace scenery {

using namespace engine;

inline const Layer kFloor{"Ground"};

inline Object& AddBox(Object& parent, Vec3 center, Vec3 size, Layer layer = {}) {
  Object& box = parent.AddChild("box", center);
  box.SetLayer(layer);
  box.Add<BoxCollider>(size);
  return box;
}

inline Object& AddFloor(Object& parent, float side = 100, Vec3 center = kZero) {
  return AddBox(parent, center - kUp, {side, 2, side}, kFloor);
}

/// A trunk with a head and four limbs hung on it. Returns the bodies, the trunk first.
inline std::vector<Body*> AddRagdoll(Object& parent, Vec3 feet) {
  Object& trunk = parent.AddChild("trunk", feet + kUp * 1.3F);
  trunk.Add<BoxCollider>(Vec3(1, 1.1F, 0.6F), kUp * 0.55F);
  std::vector<Body*> bodies{&trunk.Add<Body>()};
  for (const Vec3& pivot : {Vec3(0, 1.2F, 0), {-0.75F, 1, 0}, {0.75F, 1, 0}, {-0.3F, 0, 0}, {0.3F, 0, 0}}) {
    Object& limb = trunk.AddChild("limb", pivot);
    limb.Add<BoxCollider>(Vec3(0.4F, 1, 0.4F), kUp * (pivot.x == 0 ? 0.5F : -0.5F));
    bodies.push_back(&limb.Add<Body>());
    limb.Add<Joint>().connected = bodies.front();
  }
  return bodies;
}

}  // namespace scenery
