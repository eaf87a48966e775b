#pragma once

#include <vector>

#include "engine/scene/component.h"

namespace game {

/// One power group.
struct CollectionsObjects {
  std::vector<engine::Ref<engine::Object>> Objects;
};

/// The power groups of a level, by generator index. Their members are laid out hidden.
class BuildingNewBuild : public engine::Component {
 public:
  std::vector<CollectionsObjects> Objects;

  /// Reveals a group at once, without power if `destroy`.
  void Show(int i, bool destroy) const;

  /// Reveals a group member by member in a camera tour.
  void Build(int i) const;
};

}  // namespace game
