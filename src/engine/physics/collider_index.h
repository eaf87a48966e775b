#pragma once

#include <BulletCollision/BroadphaseCollision/btDbvt.h>

#include <array>
#include <functional>
#include <vector>

#include "engine/physics/layer_table.h"
#include "engine/physics/physics.h"
#include "engine/physics/shape.h"

namespace engine {

/// Every live collider, in one tree of bounds for the solids and one for the triggers of each layer, so that what
/// cannot meet is never compared. It finds the overlaps of each step and answers the queries.
class ColliderIndex {
 public:
  explicit ColliderIndex(const LayerTable& layers) : layers_(layers) {}

  /// Told when a solid comes, goes or is altered, and when it has moved.
  std::function<void(Collider&)> on_solid_changed;
  std::function<void(Collider&)> on_solid_moved;

  void Add(Collider& collider);
  void Remove(Collider& collider);

  /// Takes in a new size, layer or kind.
  void Restate(Collider& collider);

  /// Has the next step look along the way that the collider has just moved.
  void Sweep(Collider& collider, Vec3 offset);

  /// Has the next step test every pair anew.
  void Invalidate();

  void RefreshSolids();

  /// Compares the overlaps with those of the last step, and runs the exit hooks and then the enter hooks.
  void RaiseTriggers();

  std::vector<RayHit> Cast(const Ray& ray, float length, LayerMask layers, FromInside inside);
  std::vector<Collider*> Touching(const Shape& shape, LayerMask layers);
  bool AnyTouching(const Shape& shape, LayerMask layers, const std::function<bool(const Collider&)>& accept);

 private:
  static constexpr int kGroupCount = 2 * Layer::kMaxCount;

  struct Entry {
    Collider* collider = nullptr;
    Object* object = nullptr;
    std::uint64_t id = 0;  // New each time the collider is switched on.
    std::uint32_t stamp = 0;
    bool stale = true;
    std::uint64_t moved_in = 0;  // The step that has to test it again.
    Shape shape;
    Vec3 trail = kZero;  // From where it is back to where it was at the last step.
    btDbvtNode* leaf = nullptr;
    int group = 0;
    int place = 0;  // Among the group's members.
  };

  struct Group {
    btDbvt tree;
    std::vector<int> members;
    std::uint64_t moved_in = 0;
  };

  struct Pair {
    std::array<std::uint64_t, 2> ids;
    std::array<int, 2> entries;

    bool operator<(const Pair& other) const { return ids < other.ids; }
  };

  static bool IsSolid(int group) { return group % 2 == 0; }

  void Join(int index);
  void Leave(int index);
  void Refresh(Group& group);
  void Place(int index);
  void MarkMoved(Entry& entry);
  bool Moved(const Pair& pair) const;
  bool Stands(const Pair& pair) const;
  std::vector<Pair> FindPairs();
  void Collide(const Group& one, const Group& other, std::vector<Pair>& found) const;
  float WayTo(const Pair& pair) const;
  void EndSweeps();
  void Raise(const Pair& pair, bool entered);

  template <class Search>
  std::vector<const Entry*> Candidates(LayerMask layers, Search search, bool in_order = true);

  const LayerTable& layers_;
  std::vector<Entry> entries_;
  std::vector<int> free_;
  std::vector<int> swept_;
  std::array<Group, kGroupCount> groups_;
  std::vector<Pair> pairs_;  // Sorted.
  std::uint64_t last_id_ = 0;
  std::uint64_t step_ = 1;
};

}  // namespace engine
