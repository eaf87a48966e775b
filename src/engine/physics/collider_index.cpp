/*
 * Finds the overlaps that involve a trigger, step by step, and answers ray and shape queries, from
 * bounding trees that are brought up to date when they are about to be read. Colliders live in
 * slots of entries_, grouped by layer and kind. RaiseTriggers carries over pairs in which neither
 * side moved, tests the others again, and raises the difference from the last step. A move is
 * stamped with step_, so one that a query noticed between steps still counts for the next step.
 */
#include "engine/physics/collider_index.h"

#include <algorithm>
#include <iterator>

#include "engine/physics/bullet_math.h"

namespace engine {
namespace {

/// Bounds are stored this much too wide, so that a small move leaves the tree alone.
constexpr float kSlack = 0.6F;
constexpr float kLongestRay = 1e5F;

// The trail stretches the bounds on one side: reach 1 at the origin with trail (-3, 0, 0) covers x
// from -4 to 1.
btDbvtVolume BoundsOf(const Shape& shape, Vec3 trail = kZero) {
  btDbvtVolume bounds = btDbvtVolume::FromCE(ToBullet(shape.center), ToBullet(shape.Reach()));
  bounds.SignedExpand(ToBullet(trail));
  return bounds;
}

struct LeafCollector : btDbvt::ICollide {
  using ICollide::Process;
  void Process(const btDbvtNode* leaf) override { found.push_back(leaf->dataAsInt); }

  std::vector<int> found;
};

template <class Visit>
struct PairVisitor : btDbvt::ICollide {
  explicit PairVisitor(Visit call) : visit(call) {}

  using ICollide::Process;
  void Process(const btDbvtNode* one, const btDbvtNode* other) override { visit(one->dataAsInt, other->dataAsInt); }

  Visit visit;
};

}  // namespace

void ColliderIndex::Add(Collider& collider) {
  if (free_.empty()) {
    free_.push_back(static_cast<int>(entries_.size()));
    entries_.emplace_back();
  }
  collider.entry_ = free_.back();
  free_.pop_back();
  // Ids start at 1, so the 0 of an emptied slot matches no pair.
  entries_[collider.entry_] = {.collider = &collider, .object = &collider.Owner(), .id = ++last_id_};
  Join(collider.entry_);
}

void ColliderIndex::Remove(Collider& collider) {
  const int index = std::exchange(collider.entry_, -1);
  Leave(index);
  entries_[index] = {};
  free_.push_back(index);
}

// The id stays the same, so an overlap that outlasts the change raises no new enter.
void ColliderIndex::Restate(Collider& collider) {
  Leave(collider.entry_);
  Join(collider.entry_);
}

void ColliderIndex::Sweep(Collider& collider, Vec3 offset) {
  if (collider.entry_ < 0) return;
  // Points backwards and adds up: moves of 1 and then 2 along x leave a trail of -3.
  entries_[collider.entry_].trail -= offset;
  swept_.push_back(collider.entry_);
}

void ColliderIndex::Invalidate() {
  for (Entry& entry : entries_) entry.stale = true;
}

void ColliderIndex::Join(int index) {
  Entry& entry = entries_[index];
  // Layer 3 gives 6 for a solid and 7 for a trigger; halving gets the layer back.
  entry.group = 2 * entry.object->GetLayer().Index() + (entry.collider->IsTrigger() ? 1 : 0);
  entry.stale = true;
  std::vector<int>& members = groups_[entry.group].members;
  entry.place = static_cast<int>(members.size());
  members.push_back(index);
  if (IsSolid(entry.group)) on_solid_changed(*entry.collider);
}

void ColliderIndex::Leave(int index) {
  Entry& entry = entries_[index];
  Group& group = groups_[entry.group];
  if (entry.leaf) group.tree.remove(std::exchange(entry.leaf, nullptr));
  group.members[entry.place] = group.members.back();
  entries_[group.members.back()].place = entry.place;
  group.members.pop_back();
  if (IsSolid(entry.group)) on_solid_changed(*entry.collider);
}

void ColliderIndex::RefreshSolids() {
  for (int group = 0; group < kGroupCount; group += 2) Refresh(groups_[group]);
}

void ColliderIndex::Refresh(Group& group) {
  for (const int index : group.members) {
    const Entry& entry = entries_[index];
    if (entry.stale || entry.stamp != entry.object->PoseStamp()) Place(index);
  }
}

void ColliderIndex::Place(int index) {
  Entry& entry = entries_[index];
  entry.stale = false;
  entry.stamp = entry.object->PoseStamp();
  // Comes before the check of the shape, so that pairs of a collider whose shape became invalid
  // are tested again with the last valid one.
  MarkMoved(entry);
  const Shape shape = entry.collider->WorldShape();
  if (!shape.IsValid()) return;  // It stays where it last made sense.
  entry.shape = shape;

  btDbvt& tree = groups_[entry.group].tree;
  btDbvtVolume bounds = BoundsOf(shape, entry.trail);
  if (!entry.leaf) {
    entry.leaf = tree.insert(bounds, nullptr);
    entry.leaf->dataAsInt = index;
  } else {
    // Does nothing while the stored bounds still hold the new ones. Bounds that are too wide cost
    // extra tests but give no wrong pairs, as Collide compares the shapes themselves.
    tree.update(entry.leaf, bounds, kSlack);
  }
  if (IsSolid(entry.group)) on_solid_moved(*entry.collider);
}

void ColliderIndex::MarkMoved(Entry& entry) { entry.moved_in = groups_[entry.group].moved_in = step_; }

bool ColliderIndex::Moved(const Pair& pair) const {
  return entries_[pair.entries[0]].moved_in == step_ || entries_[pair.entries[1]].moved_in == step_;
}

// Fails once either collider was switched off, even if its slot has a new holder.
bool ColliderIndex::Stands(const Pair& pair) const {
  return entries_[pair.entries[0]].id == pair.ids[0] && entries_[pair.entries[1]].id == pair.ids[1];
}

std::vector<ColliderIndex::Pair> ColliderIndex::FindPairs() {
  std::vector<int> filled;
  for (int group = 0; group < kGroupCount; ++group) {
    if (groups_[group].members.empty()) continue;
    // Refreshing comes first, because both the carrying over and the skipping below go by what
    // moved in this step.
    Refresh(groups_[group]);
    filled.push_back(group);
  }

  std::vector<Pair> found;
  std::ranges::copy_if(pairs_, std::back_inserter(found),
                       [&](const Pair& pair) { return Stands(pair) && !Moved(pair); });
  for (const int one : filled) {
    for (const int other : filled) {
      // Takes each pair of groups once, a group with itself included, and leaves out solids
      // against solids, which raise no hooks.
      if (other < one || (IsSolid(one) && IsSolid(other)) || !layers_.Meet(one / 2, other / 2)) continue;
      if (groups_[one].moved_in == step_ || groups_[other].moved_in == step_)
        Collide(groups_[one], groups_[other], found);
    }
  }
  std::sort(found.begin(), found.end());
  return found;
}

void ColliderIndex::Collide(const Group& one, const Group& other, std::vector<Pair>& found) const {
  PairVisitor visitor([&](int first, int second) {
    // The older id goes first, so a pair has the same key in each step and can be compared with
    // the last one.
    if (entries_[first].id > entries_[second].id) std::swap(first, second);
    const Entry& a = entries_[first];
    const Entry& b = entries_[second];
    const Pair pair{{a.id, b.id}, {first, second}};
    // Only the relative way counts: two colliders moved by the same offset are not swept against
    // each other. Unmoved pairs are skipped, as FindPairs has carried them over.
    if (a.object != b.object && Moved(pair) && Overlap(a.shape, b.shape, a.trail - b.trail)) found.push_back(pair);
  });
  btDbvt().collideTT(one.tree.m_root, other.tree.m_root, visitor);
}

/// Orders what a swept collider met by how soon it got there.
float ColliderIndex::WayTo(const Pair& pair) const {
  const Entry& a = entries_[pair.entries[0]];
  const Entry& b = entries_[pair.entries[1]];
  if (a.trail == b.trail) return 0;
  // Adding a trail goes back to the last step, so this is how far apart the two were before they
  // moved.
  return Distance(a.shape.center + a.trail, b.shape.center + b.trail);
}

void ColliderIndex::EndSweeps() {
  for (const int index : swept_) {
    entries_[index].trail = kZero;
    // Has the next step test it without the trail; a pair met only on the way would otherwise be
    // carried over and never left.
    entries_[index].stale = true;
  }
  swept_.clear();
}

void ColliderIndex::RaiseTriggers() {
  // FindPairs runs before the exchange and still reads the old pairs_. Both lists are sorted by
  // id, as set_difference requires.
  const std::vector<Pair> before = std::exchange(pairs_, FindPairs());
  std::vector<Pair> left;
  std::vector<Pair> entered;
  std::set_difference(before.begin(), before.end(), pairs_.begin(), pairs_.end(), std::back_inserter(left));
  std::set_difference(pairs_.begin(), pairs_.end(), before.begin(), before.end(), std::back_inserter(entered));
  std::ranges::stable_sort(entered, {}, [this](const Pair& pair) { return WayTo(pair); });
  // Comes after the sort, which reads the trails, and before the hooks, whose own sweeps and moves
  // belong to the next step.
  EndSweeps();
  ++step_;

  for (const Pair& pair : left) Raise(pair, /*entered=*/false);
  for (const Pair& pair : entered) Raise(pair, /*entered=*/true);
}

void ColliderIndex::Raise(const Pair& pair, bool entered) {
  // An earlier hook may have switched one of them off.
  if (!Stands(pair)) return;
  // Hooks may add entries, but they free no component before the end of the frame.
  Collider& one = *entries_[pair.entries[0]].collider;
  Collider& other = *entries_[pair.entries[1]].collider;
  if (one.Owner().IsDoomed() || other.Owner().IsDoomed()) return;
  const auto notify = entered ? &Object::NotifyEntered : &Object::NotifyExited;
  (one.Owner().*notify)(other);
  (other.Owner().*notify)(one);
}

/// What a search of the trees of these layers turns up, oldest collider first unless no order is asked for.
template <class Search>
std::vector<const ColliderIndex::Entry*> ColliderIndex::Candidates(LayerMask layers, Search search, bool in_order) {
  LeafCollector collector;
  for (int group = 0; group < kGroupCount; ++group) {
    if ((layers.Bits() >> (group / 2) & 1U) == 0) continue;
    Refresh(groups_[group]);
    search(groups_[group].tree, collector);
  }
  // The pointers last only until an Add, which may move entries_.
  std::vector<const Entry*> found;
  for (const int index : collector.found) found.push_back(&entries_[index]);
  if (in_order) std::ranges::sort(found, {}, [](const Entry* entry) { return entry->collider->Serial(); });
  return found;
}

std::vector<RayHit> ColliderIndex::Cast(const Ray& ray, float length, LayerMask layers, FromInside inside) {
  const Ray unit{ray.origin, Normalized(ray.direction)};
  if (!IsFinite(unit.origin) || !IsFinite(unit.direction) || unit.direction == kZero || !(length > 0)) return {};
  // Only the tree search is capped, so an infinite length works.
  const btVector3 end = ToBullet(unit.At(std::min(length, kLongestRay)));
  const auto search = [&](const btDbvt& tree, LeafCollector& collector) {
    btDbvt::rayTest(tree.m_root, ToBullet(unit.origin), end, collector);
  };

  std::vector<RayHit> hits;
  for (const Entry* entry : Candidates(layers, search)) {
    const bool within = entry->shape.DistanceTo(unit.origin) <= 0;
    if (within && inside == FromInside::kMiss) continue;
    const std::optional<float> distance = within ? 0 : entry->shape.Cast(unit);
    if (distance && *distance <= length) hits.push_back({entry->collider, unit.At(*distance), *distance});
  }
  std::ranges::stable_sort(hits, {}, &RayHit::distance);
  return hits;
}

namespace {

auto Around(const Shape& shape) {
  return [bounds = BoundsOf(shape)](const btDbvt& tree, LeafCollector& collector) {
    tree.collideTV(tree.m_root, bounds, collector);
  };
}

}  // namespace

std::vector<Collider*> ColliderIndex::Touching(const Shape& shape, LayerMask layers) {
  if (!shape.IsValid()) return {};
  std::vector<Collider*> touching;
  for (const Entry* entry : Candidates(layers, Around(shape))) {
    if (Overlap(shape, entry->shape)) touching.push_back(entry->collider);
  }
  return touching;
}

bool ColliderIndex::AnyTouching(const Shape& shape, LayerMask layers,
                                const std::function<bool(const Collider&)>& accept) {
  if (!shape.IsValid()) return false;
  // Order can't change a yes or no, so the sort is saved.
  return std::ranges::any_of(Candidates(layers, Around(shape), /*in_order=*/false), [&](const Entry* entry) {
    return Overlap(shape, entry->shape) && accept(*entry->collider);
  });
}

}  // namespace engine
