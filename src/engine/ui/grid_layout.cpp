/*
 * Collects the active children that have a rectangle, then sizes its own rectangle and places them
 * by index.
 */
#include "engine/ui/grid_layout.h"

#include "engine/ui/ui_rect.h"

namespace engine {

void GridLayout::Arrange() {
  std::vector<UiRect*> cells;
  for (const auto& child : Owner().Children()) {
    UiRect* cell = child->Get<UiRect>();
    if (cell && child->IsActiveSelf()) cells.push_back(cell);
  }
  if (cells.empty()) return;

  const int count = static_cast<int>(cells.size());
  // Needs a `count` of at least 1, which the return above ensures, and keeps the divisions below
  // from dividing by zero.
  const int across = std::clamp(columns, 1, count);
  const Vec2 pitch = cell_size + spacing;
  Owner().Require<UiRect>().SetSize(Vec2(across, (count + across - 1) / across) * pitch - spacing);
  const int last_row = (count - 1) / across;
  // Five cells in three columns make two rows with 2 * 3 - 5 = 1 place free, so the last two move
  // to columns 1 and 2.
  const int room_left = last_row_right ? (last_row + 1) * across - count : 0;
  for (int i = 0; i < count; ++i) {
    const int column = i % across + (i / across == last_row ? room_left : 0);
    const Vec2 center = Vec2(column, i / across) * pitch + cell_size / 2.0F;
    // Rows count downward while y points up, hence the minus.
    cells[i]->Place(Placement::At(anchor::kTopLeft, {center.x, -center.y}, cell_size));
  }
}

}  // namespace engine
