#pragma once

#include "engine/scene/component.h"

namespace engine {

/// Sets its active children in rows from the top left, late in every frame, and gives its own rectangle the size of
/// the grid. With one column it is a list that closes up over what is hidden.
class GridLayout : public Component {
 public:
  Vec2 cell_size{100, 100};
  Vec2 spacing;
  int columns = 1;

  /// A last row that is not full lies against the right edge instead.
  bool last_row_right = false;

 private:
  void WhenEnabled() override { Arrange(); }
  void EachLateFrame() override { Arrange(); }
  void Arrange();
};

}  // namespace engine
