#pragma once

#include "core/save/resourses_type.h"
#include "engine/scene/template.h"

namespace game {

class Building;
class Coin;
class PlayerBody;
class SawMill;
class SetResourses;

/// The hero's side of paying: takes resources from the stock in chunks and throws them at the receiver.
class Payer {
 public:
  explicit Payer(PlayerBody& body) : body_(body) {}

  /// Pays while the hero stands still, in place of any earlier drop point.
  void StartPaying(game::SetResourses& resourses);

  /// Leaving one drop point does not end the payment at the next.
  void StopPaying(const game::SetResourses& resourses);

  /// Pays boards while the hero stands still, unless another repair is under way.
  void StartRepair(Building& transformator);

  /// True if that cut a repair of this building short.
  bool StopRepair(const Building& transformator);

  /// While he stands on its square, starts a repair whenever it takes boards and he has some: it may be wrecked, or
  /// he may come by boards, while he stands there.
  void WatchForRepair(Building& place);
  void StopWatching(const Building& place);

  /// Hands over all the wood, even if the hero walks on.
  void StartUnloading(SawMill& sawMill);

 private:
  engine::Routine SetResourses(engine::Ref<game::SetResourses> resourses);
  engine::Routine AddRepair(engine::Ref<Building> transformator);
  engine::Routine RepairWhenItCan(engine::Ref<Building> place);
  engine::Routine SetWood(engine::Ref<SawMill> sawMill);

  engine::Template<Coin> Token(ResoursesType type) const;

  PlayerBody& body_;
  engine::Ref<game::SetResourses> drop_point_;
  engine::Ref<Building> building;
  engine::RoutineHandle SetResoursesCorutine;
  engine::RoutineHandle SetRepairCor;
  engine::RoutineHandle SetMoneyCor;
  engine::Ref<Building> watched_;
  engine::RoutineHandle watch_;
};

}  // namespace game
