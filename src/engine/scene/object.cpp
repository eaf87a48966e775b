/*
 * Keeps the tree of objects, its activity and its poses. A change of activity marks a whole
 * subtree first and only then runs component code, while parents own their children and hand them
 * over through `Release` and `Stage::Attach`. Setters of the pose change only the local transform
 * and mark the subtree stale; the world pose is worked out when someone reads it. Component code
 * can change the tree under a running loop, so the loops that call it go by index or by `Ref`.
 */
#include "engine/scene/object.h"

#include <stdexcept>

#include "engine/scene/guard.h"
#include "engine/scene/stage.h"

namespace engine {
namespace {

/// Divides axis by axis. An axis scaled to nothing has lost its value, and gives 0.
Vec3 Unscale(Vec3 value, Vec3 scale) {
  for (int axis = 0; axis < 3; ++axis) value[axis] = scale[axis] == 0 ? 0 : value[axis] / scale[axis];
  return value;
}

}  // namespace

Mat4 Transform::Matrix() const {
  const glm::mat3 axes = glm::mat3_cast(rotation);
  // The columns are the turned axes times their scale, then the position, so a point is scaled,
  // turned and moved in that order, as in `ToWorld`.
  return {Vec4(axes[0] * scale.x, 0), Vec4(axes[1] * scale.y, 0), Vec4(axes[2] * scale.z, 0), Vec4(position, 1)};
}

Object::Object(std::string name) : name_(std::move(name)) {}

// Defined here because the header only forward-declares `Component`, which must be complete to be
// deleted. Members go in reverse order of declaration, so components are destroyed before
// children.
Object::~Object() = default;

void Object::SetLayer(Layer layer) {
  if (std::exchange(layer_, layer) == layer) return;
  // By index and with a fresh size each time: a hook may add components, which can move the
  // vector's storage.
  for (std::size_t i = 0; i < components_.size(); ++i) {
    if (components_[i]->live_) components_[i]->WhenLayerChanged();
  }
}

void Object::SetActive(bool active) {
  active_self_ = active;
  UpdateActivity();
}

void Object::UpdateActivity() {
  // Without a parent this is false, whatever the object's own switch says. Under an inactive
  // parent only the switch changes.
  const bool active = active_self_ && parent_ && parent_->active_;
  if (active == active_) return;
  // The whole tree takes its new state before any hook can look at it, or change it again.
  std::vector<Ref<Component>> affected;
  SpreadActivity(active, affected);
  // Two passes, so every component listed has been through `Create` before the first one updates
  // its liveness.
  for (const Ref<Component>& component : affected) component->Create();
  for (const Ref<Component>& component : affected) component->UpdateLiveness();
}

void Object::SpreadActivity(bool active, std::vector<Ref<Component>>& affected) {
  active_ = active;
  for (const auto& component : components_) {
    if (!active) component->StopAllRoutines();
    affected.emplace_back(*component);
  }
  for (const auto& child : children_) {
    // A child that is itself switched off is inactive before and after, and so is everything below
    // it.
    if (child->active_self_) child->SpreadActivity(active, affected);
  }
}

void Object::Destroy(float delay) { Stage::Current().Doom(*this, delay); }

bool Object::IsDoomed() const { return doomed_ || (parent_ && parent_->IsDoomed()); }

Object& Object::AddChild(std::string name, Vec3 local_position) {
  auto child = std::make_unique<Object>(std::move(name));
  child->local_.position = local_position;
  return Stage::Attach(std::move(child), *this);
}

Object* Object::Find(std::string_view name) {
  for (const auto& child : children_) {
    if (child->name_ == name) return child.get();
    if (Object* found = child->Find(name)) return found;
  }
  return nullptr;
}

void Object::SetParent(Object& parent, bool keep_world_pose) {
  if (!parent_) throw std::logic_error("a root cannot be given a parent");
  // Starts at `parent` itself, so an object cannot become its own parent either. Both checks come
  // before any change.
  for (const Object* ancestor = &parent; ancestor; ancestor = ancestor->parent_) {
    if (ancestor == this) throw std::logic_error("an object cannot become its own descendant");
  }
  if (keep_world_pose) {
    const Transform world = World();
    // Solves for the local pose that gives the old world pose under the new parent. A world scale
    // of 4 under a parent scaled by 2 becomes a local 2.
    local_ = {parent.ToLocal(world.position), glm::conjugate(parent.Rotation()) * world.rotation,
              Unscale(world.scale, parent.World().scale)};
  }
  Stage::Attach(parent_->Release(*this), parent);
}

void Object::Detach() {
  Object* root = parent_;
  while (root && !root->scene_root_ && root->parent_) root = root->parent_;
  // An object already at the top, or one without a parent, stays as it is and never reaches the
  // throw in `SetParent`.
  if (root != parent_) SetParent(*root);
}

Component& Object::Adopt(std::unique_ptr<Component> component) {
  // Refers to the component, not to the vector's element, so it stays valid if a hook adds more
  // components.
  Component& adopted = *components_.emplace_back(std::move(component));
  // Has to come before the hooks, which may ask for the owner. The component's constructor has
  // already run without one.
  adopted.owner_ = this;
  adopted.Create();
  adopted.UpdateLiveness();
  return adopted;
}

std::unique_ptr<Object> Object::Release(Object& child) {
  // From the back, where the short-lived ones are.
  const auto found = std::find_if(children_.rbegin(), children_.rend(), [&](auto& own) { return own.get() == &child; });
  std::unique_ptr<Object> released = std::move(*found);
  // The base of a reverse iterator lies one element further on, hence the step before converting.
  children_.erase(std::next(found).base());
  return released;
}

void Object::SetLocal(const Transform& local) {
  local_ = local;
  Invalidate();
}

void Object::SetLocalPosition(Vec3 position) {
  local_.position = position;
  Invalidate();
}

void Object::SetLocalRotation(Quat rotation) {
  local_.rotation = rotation;
  Invalidate();
}

void Object::SetLocalScale(Vec3 scale) {
  local_.scale = scale;
  Invalidate();
}

void Object::SetPosition(Vec3 position) { SetLocalPosition(parent_ ? parent_->ToLocal(position) : position); }

void Object::SetRotation(Quat rotation) {
  SetLocalRotation(parent_ ? glm::conjugate(parent_->Rotation()) * rotation : rotation);
}

void Object::SetPose(Vec3 position, Quat rotation) {
  SetPosition(position);
  SetRotation(rotation);
}

void Object::LookAt(Vec3 point, Vec3 up) {
  const Vec3 direction = Normalized(point - Position());
  if (direction != kZero) SetRotation(LookRotation(direction, up));
}

// Multiplying from the left turns about the world's axis. Normalizing stops rounding from building
// up over many turns; conjugates serve as inverses here, which holds only for unit length.
void Object::Rotate(Vec3 axis, float degrees) { SetRotation(glm::normalize(AngleAxis(degrees, axis) * Rotation())); }

Vec3 Object::ToWorld(Vec3 local_point) const {
  const Transform& world = World();
  return world.position + world.rotation * (world.scale * local_point);
}

// Undoes `ToWorld` step by step in reverse. For an unturned object at x = 10 with scale 2, world x
// 14 gives (14 - 10) / 2 = 2.
Vec3 Object::ToLocal(Vec3 world_point) const {
  const Transform& world = World();
  return Unscale(glm::conjugate(world.rotation) * (world_point - world.position), world.scale);
}

void Object::Invalidate() {
  // Everything below a stale object is stale already.
  if (std::exchange(stale_, true)) return;
  for (const auto& child : children_) child->Invalidate();
}

void Object::Refresh() const {
  if (parent_) {
    // Refreshes stale ancestors first, so nothing fresh ever lies below something stale.
    // `Invalidate` relies on that when it stops early.
    const Transform& above = parent_->World();
    world_ = {above.position + above.rotation * (above.scale * local_.position), above.rotation * local_.rotation,
              above.scale * local_.scale};
  } else {
    world_ = local_;
  }
  stale_ = false;
  ++pose_stamp_;
}

void Object::NotifyEntered(Collider& other) { Notify(&Component::WhenEntered, other); }

void Object::NotifyExited(Collider& other) { Notify(&Component::WhenExited, other); }

void Object::Notify(void (Component::*hook)(Collider&), Collider& other) {
  // The count is taken once, so components added by a hook miss this event. `live_` is read just
  // before each call, since an earlier hook may have changed it.
  for (std::size_t i = 0, count = components_.size(); i < count; ++i) {
    Component* component = components_[i].get();
    if (component->live_) Guard(component, [&] { (component->*hook)(other); });
  }
}

}  // namespace engine
