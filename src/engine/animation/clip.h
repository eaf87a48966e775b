#pragma once

#include <memory>
#include <string>
#include <vector>

#include "engine/math/math.h"

namespace engine {

class Clip;
using SharedClip = std::shared_ptr<const Clip>;

/// Keyframed movement of the named descendants of an object; the name "" is the object itself, and a name that is
/// not found is passed over. Values are relative to the pose that a limb had when it was first animated.
///
///     const SharedClip run = Clip::Loop(0.6F)
///                                .Turn("left_leg", {{0, {40, 0, 0}}, {0.5F, {-40, 0, 0}}})
///                                .Mark(0.25F, "GroundStepLeft");
class Clip {
 public:
  /// `at` is a fraction of the clip. Keys come in order; in a loop the last one leads back to the first.
  struct Key {
    float at = 0;
    Vec3 value = kZero;
  };

  enum class Channel { kPosition, kRotation, kScale };

  /// A smooth track comes to rest at every key.
  enum class Pace { kSmooth, kLinear };

  struct Track {
    std::string limb;
    Channel channel;
    Pace pace;
    std::vector<Key> keys;
  };

  struct Marker {
    float at = 0;
    std::string event;
  };

  static Clip Loop(float seconds) { return {seconds, true}; }

  /// Holds its last pose.
  static Clip Once(float seconds) { return {seconds, false}; }

  /// An offset, Euler angles in degrees, and factors.
  Clip& Move(std::string limb, std::vector<Key> keys, Pace pace = Pace::kSmooth);
  Clip& Turn(std::string limb, std::vector<Key> keys, Pace pace = Pace::kSmooth);
  Clip& Scale(std::string limb, std::vector<Key> keys, Pace pace = Pace::kSmooth);

  /// Keeps a limb at these angles throughout.
  Clip& Hold(std::string limb, Vec3 degrees) { return Turn(std::move(limb), {{0, degrees}}); }

  /// Turns a limb evenly through these angles once in each pass.
  Clip& Spin(std::string limb, Vec3 degrees) {
    return Turn(std::move(limb), {{0, kZero}, {1, degrees}}, Pace::kLinear);
  }

  /// Raises an event at that fraction of every pass, however long the frame.
  Clip& Mark(float at, std::string event);

  operator SharedClip() const { return std::make_shared<const Clip>(*this); }

  float Seconds() const { return seconds_; }
  bool Loops() const { return loops_; }
  const std::vector<Track>& Tracks() const { return tracks_; }
  const std::vector<Marker>& Markers() const { return markers_; }
  Vec3 Sample(const Track& track, float at) const;

 private:
  Clip(float seconds, bool loops);

  Clip& AddTrack(Track track);

  float seconds_;
  bool loops_;
  std::vector<Track> tracks_;
  std::vector<Marker> markers_;
};

}  // namespace engine
