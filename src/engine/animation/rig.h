#pragma once

#include <array>
#include <vector>

#include "engine/animation/clip.h"
#include "engine/scene/object.h"

namespace engine {

/// The limbs below one object that clips have driven, each with its rest pose. It writes only the channels that a
/// clip drives or has just let go of, so game code is free to use the others.
class Rig {
 public:
  explicit Rig(Object& root) : root_(root) {}

  /// The limbs of the clip take this long to go over from where they are to whatever is laid on them.
  void Fade(const Clip& clip, float seconds);

  /// Lays a moment of a clip over what was laid before.
  void Lay(const Clip& clip, float at);

  /// Moves the limbs to what was laid, and the others back to rest. True while a fade goes on.
  bool Pose(float seconds);

 private:
  static constexpr int kChannelCount = 3;

  struct Limb {
    Ref<Object> object;
    Transform rest;
    Transform faded_from;
    float fade_seconds = 0;
    float fade_left = 0;
    std::array<Vec3, kChannelCount> values;
    std::array<bool, kChannelCount> laid{};
    std::array<bool, kChannelCount> displaced{};
  };

  struct Binding {
    const Clip* clip;
    std::vector<int> limbs;  // For each track; negative where the name was not found.
  };

  const std::vector<int>& LimbsOf(const Clip& clip);
  int LimbNamed(const std::string& name);
  static void Pose(Limb& limb, Object& object);

  Object& root_;
  std::vector<Limb> limbs_;
  std::vector<Binding> bindings_;
};

}  // namespace engine
