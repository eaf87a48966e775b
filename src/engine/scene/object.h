#pragma once

#include <memory>
#include <string>
#include <vector>

#include "engine/math/math.h"
#include "engine/scene/layer.h"
#include "engine/scene/ref.h"

namespace engine {

class Collider;
class Component;

/// A place, a turn and a size. Scales multiply axis by axis down the tree, so nothing is ever sheared.
struct Transform {
  Vec3 position = kZero;
  Quat rotation = kNoRotation;
  Vec3 scale = kOne;

  Mat4 Matrix() const;
};

/// A node of a scene's tree: a transform with components and children.
///
/// An object that a template or a scene is still building is dormant: no hook runs until the whole tree is made.
class Object final : public Entity {
 public:
  explicit Object(std::string name);
  ~Object() override;

  const std::string& Name() const { return name_; }
  void SetName(std::string name) { name_ = std::move(name); }
  const std::string& Tag() const { return tag_; }
  void SetTag(std::string tag) { tag_ = std::move(tag); }
  Layer GetLayer() const { return layer_; }
  void SetLayer(Layer layer);

  /// Whether it is switched on, along with all its ancestors, in a loaded scene.
  bool IsActive() const { return active_; }
  bool IsActiveSelf() const { return active_self_; }
  void SetActive(bool active);

  /// Takes effect at the end of the frame in which `delay` seconds of game time have passed.
  void Destroy(float delay = 0);

  /// Whether its destruction, or an ancestor's, is due at the end of this frame.
  bool IsDoomed() const;

  // The tree. The objects at the top of a scene are children of the scene's root.

  Object* Parent() const { return parent_; }
  const std::vector<std::unique_ptr<Object>>& Children() const { return children_; }
  Object& AddChild(std::string name, Vec3 local_position = kZero);

  /// The first descendant of that name, depth first, or null.
  Object* Find(std::string_view name);

  /// Becomes the last child of `parent`, and stays where it is in the world unless told otherwise.
  void SetParent(Object& parent, bool keep_world_pose = true);

  /// Moves to the top of its scene and stays where it is in the world.
  void Detach();

  // Components. Lookup by type finds derived types and interfaces too.

  /// On an active object the new component's creation and enable hooks run inside this call.
  template <class T, class... Args>
  T& Add(Args&&... args) {
    return static_cast<T&>(Adopt(std::make_unique<T>(std::forward<Args>(args)...)));
  }

  /// The first component of that type, or null.
  template <class T>
  T* Get() const {
    for (const auto& component : components_) {
      if (T* match = dynamic_cast<T*>(component.get())) return match;
    }
    return nullptr;
  }

  /// As `Get`, but throws when there is none.
  template <class T>
  T& Require() const {
    T* match = Get<T>();
    if (!match) detail::ThrowMissing("no component", typeid(T));
    return *match;
  }

  /// On this object or the nearest ancestor that has one.
  template <class T>
  T* GetInParents() const {
    T* match = Get<T>();
    return match || !parent_ ? match : parent_->GetInParents<T>();
  }

  /// On this object and all its descendants, active or not, depth first.
  template <class T>
  std::vector<T*> GetAllInTree() const {
    std::vector<T*> found;
    CollectInto(found);
    return found;
  }

  const std::vector<std::unique_ptr<Component>>& Components() const { return components_; }

  // The pose, relative to the parent and in the world.

  const Transform& Local() const { return local_; }
  Vec3 LocalPosition() const { return local_.position; }
  Quat LocalRotation() const { return local_.rotation; }
  Vec3 LocalScale() const { return local_.scale; }
  void SetLocal(const Transform& local);
  void SetLocalPosition(Vec3 position);
  void SetLocalRotation(Quat rotation);
  void SetLocalScale(Vec3 scale);
  void SetLocalScale(float scale) { SetLocalScale(Vec3(scale)); }

  const Transform& World() const {
    if (stale_) Refresh();
    return world_;
  }
  Vec3 Position() const { return World().position; }
  Quat Rotation() const { return World().rotation; }
  Vec3 Forward() const { return Rotation() * kForward; }
  Vec3 Up() const { return Rotation() * kUp; }
  Vec3 Right() const { return Rotation() * kRight; }
  void SetPosition(Vec3 position);
  void SetRotation(Quat rotation);
  void SetPose(Vec3 position, Quat rotation);

  /// Points its z axis at a point of the world. Does nothing when it stands on that point.
  void LookAt(Vec3 point, Vec3 up = kUp);

  /// Turns about an axis of the world.
  void Rotate(Vec3 axis, float degrees);

  Vec3 ToWorld(Vec3 local_point) const;
  Vec3 ToLocal(Vec3 world_point) const;

  /// Differs from its last reading whenever the world pose may have changed, so systems can skip what stood still.
  std::uint32_t PoseStamp() const {
    if (stale_) Refresh();
    return pose_stamp_;
  }

  /// Runs the trigger hooks of this object's components. For the physics.
  void NotifyEntered(Collider& other);
  void NotifyExited(Collider& other);

 private:
  friend class Stage;

  template <class T>
  void CollectInto(std::vector<T*>& found) const {
    for (const auto& component : components_) {
      if (T* match = dynamic_cast<T*>(component.get())) found.push_back(match);
    }
    for (const auto& child : children_) child->CollectInto(found);
  }

  Component& Adopt(std::unique_ptr<Component> component);
  std::unique_ptr<Object> Release(Object& child);
  void UpdateActivity();
  void SpreadActivity(bool active, std::vector<Ref<Component>>& affected);
  void Invalidate();
  void Refresh() const;
  void Notify(void (Component::*hook)(Collider&), Collider& other);

  Transform local_;
  mutable Transform world_;
  mutable std::uint32_t pose_stamp_ = 0;
  mutable bool stale_ = true;
  bool active_self_ = true;
  bool active_ = false;
  bool scene_root_ = false;
  bool doomed_ = false;
  Layer layer_;
  Object* parent_ = nullptr;
  std::vector<std::unique_ptr<Object>> children_;
  std::vector<std::unique_ptr<Component>> components_;
  std::string name_;
  std::string tag_;
};

}  // namespace engine
