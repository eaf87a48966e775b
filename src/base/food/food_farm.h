#pragma once

#include <string_view>
#include <vector>

#include "base/buildings/building.h"
#include "engine/scene/template.h"

namespace game {

/// Grows food item by item. The hero's touch sends all that has grown to the food counter.
class FoodFarm : public Building {
 public:
  int spawnTime = 0;  // Seconds for each item.
  int cost = 5;       // Food for each item.
  engine::Ref<engine::Object> arrow;

  /// Starts a collection, unless one runs or nothing has grown.
  void Get();
  int Grown() const { return grown_; }

 protected:
  virtual const std::vector<engine::Ref<engine::Object>>& Props() const = 0;
  virtual const engine::Template<>& FlyingItem() const = 0;
  virtual std::string_view CollectionAdvert() const = 0;
  virtual bool MayGrow() const = 0;

  /// How many items make the arrow show.
  virtual int FullCount() const = 0;

  /// Starts the growth clock over.
  void StartGrowth();
  void Spawn();

  int grown_ = 0;

 private:
  engine::Routine Grow();
  engine::Routine GetCorn();

  engine::RoutineHandle growth_;
  engine::RoutineHandle get;
  float timeSpawn = 0;
};

}  // namespace game
