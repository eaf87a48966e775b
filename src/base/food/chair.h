#pragma once

#include "engine/scene/component.h"

namespace game {

class DogHouse;
class EatingPlace;
class Kitchen;
class PlayerBase;

/// A seat at a kitchen. Heals whoever eats on it, one food at a time.
class Chair : public engine::Component {
 public:
  engine::Ref<Kitchen> kitchen;
  engine::Ref<engine::Object> SitPosition;
  engine::Ref<PlayerBase> player;  // Claimed and released by the eater.
  bool Eat = false;

 private:
  void EachFrame() override;
  virtual const EatingPlace& Place() const;

  float timer = 0;
};

class DogChair final : public Chair {
 public:
  engine::Ref<DogHouse> dogHouse;

 private:
  const EatingPlace& Place() const override;
};

}  // namespace game
