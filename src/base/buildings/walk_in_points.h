#pragma once

#include "engine/scene/component.h"

namespace game {

/// Marks the trigger that opens the resource exchange.
class ExchangeResourseBuilding : public engine::Component {};

/// The stand at which the hero buys weapon chests.
class SetWeaponShop : public engine::Component {
 public:
  engine::Ref<engine::Object> weaponChest;
  engine::Ref<engine::Object> helpMarker;
  engine::Ref<engine::Object> Marker;

 private:
  void WhenEnabled() override;
};

}  // namespace game
