#pragma once

#include "engine/scene/component.h"

namespace engine {

struct Shape;

/// A shape on an object: a solid, which stops bodies, or a trigger, which only reports what overlaps it. Sizes are
/// local and follow the object's scale. Switching one off raises no exit; switching it on raises a fresh enter.
class Collider : public Component {
 public:
  bool IsTrigger() const { return trigger_; }
  void SetTrigger(bool trigger);

  Vec3 Center() const { return center_; }
  void SetCenter(Vec3 center);

  /// Whether agents walk around it. Only counts for a solid on an object that has no body and no agent.
  bool BlocksNavigation() const { return blocks_navigation_; }
  void SetBlocksNavigation(bool blocks);

  /// The shape as it stands in the world. For the engine.
  virtual Shape WorldShape() const = 0;

 protected:
  explicit Collider(Vec3 center) : center_(center) {}

  void Changed();

 private:
  friend class ColliderIndex;

  void WhenEnabled() override;
  void WhenDisabled() override;
  void WhenLayerChanged() override { Changed(); }

  Vec3 center_;
  bool trigger_ = false;
  bool blocks_navigation_ = true;
  int entry_ = -1;
};

class BoxCollider final : public Collider {
 public:
  explicit BoxCollider(Vec3 size = kOne, Vec3 center = kZero) : Collider(center), size_(size) {}

  Vec3 Size() const { return size_; }
  void SetSize(Vec3 size);
  Shape WorldShape() const override;

 private:
  Vec3 size_;
};

class SphereCollider final : public Collider {
 public:
  explicit SphereCollider(float radius = 0.5F, Vec3 center = kZero) : Collider(center), radius_(radius) {}

  float Radius() const { return radius_; }
  void SetRadius(float radius);
  Shape WorldShape() const override;

 private:
  float radius_;
};

/// Stands along the object's y axis. The height includes both caps; below twice the radius it is a sphere.
class CapsuleCollider final : public Collider {
 public:
  explicit CapsuleCollider(float radius = 0.5F, float height = 2, Vec3 center = kZero)
      : Collider(center), radius_(radius), height_(height) {}

  float Radius() const { return radius_; }
  void SetRadius(float radius);
  float Height() const { return height_; }
  void SetHeight(float height);
  Shape WorldShape() const override;

 private:
  float radius_;
  float height_;
};

/// Adds a collider that is a trigger: `AddTrigger<SphereCollider>(object, 3.0F)`.
template <class T, class... Args>
T& AddTrigger(Object& object, Args&&... args) {
  T& collider = object.Add<T>(std::forward<Args>(args)...);
  collider.SetTrigger(true);
  return collider;
}

}  // namespace engine
