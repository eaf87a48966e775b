#pragma once

#include <initializer_list>
#include <vector>

namespace engine {

/// A value over time, cubic between its keys and level beyond its ends.
class Curve {
 public:
  struct Key {
    float time = 0;
    float value = 0;
    float slope = 0;
  };

  /// The straight line from (0, 0) to (1, 1).
  Curve() : Curve({{0, 0, 1}, {1, 1, 1}}) {}

  /// At least one key, in order of time.
  Curve(std::initializer_list<Key> keys) : keys_(keys) {}

  static Curve EaseInOut() { return {{0, 0}, {1, 1}}; }

  float operator()(float time) const;

 private:
  std::vector<Key> keys_;
};

}  // namespace engine
