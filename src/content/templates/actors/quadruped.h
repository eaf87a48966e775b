#pragma once

#include "content/art/model.h"
#include "engine/animation/clip.h"

/// The jointed body of the four-legged: a "trunk" with a "head" and a "tail", and four legs, below one "beast".
namespace content {

/// Each limb about its joint. The trunk's origin is level with the hips; a leg hangs from there to the ground.
struct QuadrupedModel {
  Model trunk;
  Model head;
  Model tail;
  Model leg;
  Vec3 hip;   // Of the right foreleg.
  Vec3 neck;  // These two on the trunk.
  Vec3 rump;

  Model Standing() const;
};

struct QuadrupedLook {
  explicit QuadrupedLook(const QuadrupedModel& model);

  Mesh trunk;
  Mesh head;
  Mesh tail;
  Mesh leg;
  Vec3 hip;
  Vec3 neck;
  Vec3 rump;
};

Object& AddQuadruped(Object& parent, const QuadrupedLook& look);

namespace moves {
engine::Clip Sniff(float wag_degrees);
engine::Clip Trot(float seconds);
engine::Clip Bound(float seconds);

/// A leap and a snap that lands at `kBlowLands`.
engine::Clip Bite(float seconds);

engine::Clip RollOver();
}  // namespace moves

}  // namespace content
