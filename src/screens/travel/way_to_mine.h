#pragma once

#include "core/save/records.h"
#include "screens/battle/pointer_target.h"

namespace game {

/// Points the way to the mine head from anywhere in its world, once the gate before it is open: from the town the
/// walk there is a long one, through a door and past the gully.
class WayToMine final : public PointerTarget {
 public:
  int gate = 0;  // The index of its fire fence.
  World world = World::Second;

  bool IsPointerActive() override;

 private:
  void WhenStarted() override;
};

}  // namespace game
