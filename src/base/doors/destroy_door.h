#pragma once

#include <vector>

#include "engine/scene/component.h"

namespace engine {
class Body;
class Text;
}  // namespace engine

namespace game {

class Door;
class DoorFixer;

/// One plank of a barrier.
class DoorBoard : public engine::Component {
 public:
  engine::Ref<engine::Body> rb;

  /// Remembers its place.
  void Init();

  /// Knocks it off.
  void AddForce() const;
  void Restore() const;

 private:
  engine::Ref<engine::Object> start;
  engine::Transform place_;
};

/// A door's barrier, which enemies break board by board. Its trigger is what stops them.
class DestroyDoor : public engine::Component {
 public:
  std::vector<engine::Ref<DoorBoard>> boards;  // The last goes first.
  int FixCost = 0;
  engine::Ref<engine::Object> marker;
  engine::Ref<engine::Text> cost;
  engine::Ref<DoorFixer> fixing_spot;  // Shown exactly while a board is missing.
  engine::Ref<game::Door> Door;
  int curentBoardBDestroy = 0;  // Boards standing.
  bool IsDestroy = false;       // None stands.
  float baseHp = 0;             // Of one board, before upgrades.

  void SetDamag(int i);

  /// Pays toward the repair, which restores all boards at `FixCost`.
  void SetBoard(int j);
  int Need() const { return FixCost - curBoardResourses; }

  /// Repairs it for nothing.
  void Fix();
  void UpduteHp();

  /// Shows the repair marker if at least two boards are missing.
  void CheckDestroy();
  void DisablePanel();

  /// Whether it holds enemies up.
  bool Blocks() const;

 private:
  void WhenEnabled() override;
  void WhenStarted() override;
  void WhenDisabled() override;
  int BoardCount() const { return static_cast<int>(boards.size()); }
  void SetStanding(int count);
  void ShowMarker() const;

  float curHp = 0;
  int curBoardResourses = 0;
};

}  // namespace game
