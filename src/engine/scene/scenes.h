#pragma once

#include <string>

#include "engine/scene/event.h"
#include "engine/scene/template.h"

namespace engine {

/// Named trees of objects, loaded on top of each other. Requests are carried out at the start of the next frame,
/// unloads before loads.
class Scenes {
 public:
  /// The builder furnishes the scene's root each time the scene is loaded.
  static void Register(std::string name, Builder build);

  /// Runs all creation hooks, all enable hooks, `OnLoaded`, then the start hooks. Throws for an unknown name.
  static void Load(const std::string& name);
  static void Unload(const std::string& name);

  /// Chooses the scene that takes spawned objects, from the next frame on, so that a scene on its way out takes along
  /// what it still spawns. A scene that is being loaded always takes them itself.
  static void SetActive(const std::string& name);

  /// The root of a loaded scene, or null.
  static Object* Root(const std::string& name);
  static Object& ActiveRoot();

  static Event<const std::string&>& OnLoaded();

  /// The first active object with that tag, or null.
  static Object* FindWithTag(std::string_view tag);

  /// Every component of that type in the loaded scenes, active or not. It walks the trees: not for every frame.
  template <class T>
  static std::vector<T*> FindAll() {
    return Top().GetAllInTree<T>();
  }

  static int ObjectCount();

 private:
  static Object& Top();
};

}  // namespace engine
