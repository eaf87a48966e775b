#pragma once

namespace engine {

/// How much time the picture may take: lower levels give up smooth edges, fine shadows and then resolution.
class Quality {
 public:
  static constexpr int kLowest = 0;
  static constexpr int kHighest = 4;

  /// The highest until it is set.
  static int Level();
  static void SetLevel(int level);
};

}  // namespace engine
