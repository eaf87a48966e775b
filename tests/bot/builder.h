#pragma once

#include "base/buildings/building.h"
#include "bot/pilot.h"
#include "core/save/resourses_type.h"

namespace game {
class DoorFixer;
class ResoursObject;
class SawMill;
}  // namespace game

namespace bot {

/// Gathers resources and pays them into things, in one level.
class Builder {
 public:
  Builder(Session& session, Pilot& pilot);

  const std::vector<engine::Ref<game::Building>>& Buildings() const { return buildings_; }

  /// Gathering stops at this game time, though what is in hand is still paid.
  double deadline = 0;

  /// Works toward holding that much. Dynamite, coins and food do not come by work.
  void Gather(game::ResoursesType type, int amount);

  /// Gathers for it and pays. False when nothing could be paid.
  bool Build(game::Building& building);

  /// Of all that can be built now, takes on the cheapest.
  bool BuildSomething();
  bool HasProjects() const;

  /// Mends one wrecked building or broken door.
  bool Repair();

  void VisitSawMill(int boards_wanted);

 private:
  bool MineNearest(bool wood);
  bool Pay(engine::Vec3 place, game::ResoursesType type, int need);
  game::Building* NextProject() const;
  static game::SawMill* WorkingSawMill();

  Session& session_;
  Pilot& pilot_;
  std::vector<engine::Ref<game::Building>> buildings_;
  std::vector<engine::Ref<game::ResoursObject>> nodes_;
  std::vector<engine::Ref<game::DoorFixer>> fixing_spots_;
};

}  // namespace bot
