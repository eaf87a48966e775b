#pragma once

#include <vector>

#include "base/buildings/building.h"
#include "core/save/records.h"
#include "engine/scene/component.h"
#include "engine/scene/template.h"

namespace engine {
class Animator;
class Particles;
}  // namespace engine

namespace game {

class Coin;
class FlyBoard;
class Lumberjack;

/// Saws delivered logs into boards, one for one, and hands the boards to the hero who stands in its trigger.
class SawMill final : public Building {
 public:
  std::vector<engine::Ref<engine::Object>> wood;   // Stacks of logs, shown from the first.
  std::vector<engine::Ref<engine::Object>> board;  // Stacks of boards.
  engine::Ref<engine::Animator> worker;
  engine::Ref<engine::Animator> greender;  // The saw.
  engine::Template<FlyBoard> boardObj;
  engine::Template<Lumberjack> lumberjack;
  engine::Ref<engine::Object> lumberSpawnPos;
  int indexMakers = 0;  // Of its record, in place of `Index`.
  World world = World::First;
  engine::Ref<engine::Object> PointWood;               // Where logs land.
  engine::Ref<engine::Object> MoveLumberJackPosition;  // Inside the trigger.
  engine::Ref<engine::Object> PointLog;                // Where boards start.

  /// The hero has come for boards, or left.
  void GetLogs();
  void StopGetLogs() { getPlayer = false; }

  /// Takes one chunk of a load of logs, with its token, from a deliverer at `from`. Returns the chunk.
  int TakeChunk(int load, const engine::Template<Coin>& token, engine::Vec3 from);
  void AddResourses(int i);

  /// A delivery has ended.
  void FinishRes() const;
  void SpawnLumberJack();

  /// Applies the saved upgrade.
  void SetSawSpeed();

  int LogStock() const { return curResWood; }
  int BoardStock() const { return curResBoard; }

 private:
  void WhenStarted() override;
  BuildigInform& Record() const override;
  int& SavedProgress() const override { return Record().HasMoney; }
  void Complete() override;
  void StartWork();
  void SetStock(int logs, int boards);
  void ShowSawing(bool sawing) const;
  engine::Routine Saw();
  engine::Routine HandOver();

  int curResWood = 0;
  int curResBoard = 0;
  float sawSpeed = 0;  // Seconds taken off the sawing period.
  bool getPlayer = false;
  engine::RoutineHandle getBoard;
};

/// Shows the sawyer's props at the events of his animation.
class SawMiilChsr : public engine::Component {
 public:
  engine::Ref<engine::Object> log;
  engine::Ref<engine::Object> board;
  engine::Ref<engine::Particles> blood;  // Sawdust.

  void PickUpLog() const;
  void Saw() const;
  void PickUpBoard() const;
  void DropBoard() const;
};

}  // namespace game
