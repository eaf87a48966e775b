#pragma once

#include <vector>
#include "engine/scene/component.h"

namespace game {

class ShopWeapon : public engine::Component {
 public:
  std::vector<engine::Ref<engine::Object>> weaponParts;

  /// Shows the parts up to and including that index.
  void SetGrade(int grade);
};

/// The figure that shows the chosen weapon to the inventory's camera.
class ShopPlayer : public engine::Component {
 public:
  std::vector<engine::Ref<ShopWeapon>> weapons;

  void SetWeapon(int i);
};

}  // namespace game
