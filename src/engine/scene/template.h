#pragma once

#include <functional>
#include <memory>
#include <string>

#include "engine/scene/component.h"

namespace engine {

/// Furnishes a dormant object: adds its components and children and sets their fields.
using Builder = std::function<void(Object&)>;

namespace detail {

class TemplateBase {
 public:
  /// Whether there is anything to spawn. Spawning an empty template throws.
  explicit operator bool() const { return recipe_ != nullptr; }

  /// A dormant copy to read fields and component types from. None of its hooks ever runs.
  const Object& Prototype() const;

 protected:
  TemplateBase() = default;
  TemplateBase(std::string name, Builder build);

  /// Without a parent, the top of the active scene; without a pose, the local one that the builder gave it.
  Object& SpawnObject(Object* parent, const Transform* pose) const;

 private:
  struct Recipe;

  std::shared_ptr<Recipe> recipe_;
};

}  // namespace detail

/// Builds a fresh object each time it is spawned and hands out its component `T`, or the `Object` itself.
/// Cheap to copy; `T` may be only forward-declared where it is merely stored.
template <class T = Object>
class Template : public detail::TemplateBase {
 public:
  Template() = default;
  Template(std::string name, Builder build) : TemplateBase(std::move(name), std::move(build)) {}

  template <class U, class = std::enable_if_t<!std::is_same_v<U, T> &&
                                              (std::is_same_v<T, Object> || std::is_convertible_v<U*, T*>)>>
  Template(const Template<U>& other) : TemplateBase(other) {}

  /// At the top of the active scene.
  T& Spawn(Vec3 position = kZero, Quat rotation = kNoRotation) const {
    const Transform pose{position, rotation};
    return Pick(SpawnObject(nullptr, &pose));
  }

  /// As a child, at the local pose that the builder gave it.
  T& SpawnUnder(Object& parent) const { return Pick(SpawnObject(&parent, nullptr)); }

  /// As a child, at a pose in the world.
  T& SpawnUnder(Object& parent, Vec3 position, Quat rotation = kNoRotation) const {
    const Transform pose{position, rotation};
    return Pick(SpawnObject(&parent, &pose));
  }

  /// The prototype's `T`.
  const T& Peek() const { return Pick(Prototype()); }

 private:
  template <class MaybeConstObject>
  static auto& Pick(MaybeConstObject& object) {
    if constexpr (std::is_same_v<T, Object>) {
      return object;
    } else {
      return object.template Require<T>();
    }
  }
};

}  // namespace engine
