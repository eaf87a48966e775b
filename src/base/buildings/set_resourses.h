#pragma once

#include <vector>

#include "core/save/resourses_type.h"
#include "engine/scene/component.h"

namespace engine {
class Text;
}

namespace game {

class Building;

/// A drop point: the trigger in which the hero stands to pay for a building.
class SetResourses : public engine::Component {
 public:
  engine::Ref<game::Building> building;
  engine::Ref<engine::Text> costText;
  std::vector<engine::Ref<engine::Object>> AddResoursPoint;  // Where tokens land; at least one.
  ResoursesType Type = ResoursesType::Money;

  /// Shows what is still missing.
  void Init() const;
  int NeedToBuild() const;

  /// Pays `i` in.
  void Building(int i) const;
};

}  // namespace game
