#pragma once

#include <vector>

#include "engine/scene/component.h"
#include "engine/scene/engine.h"

namespace engine {

/// A component whose live instances can be gone through without walking the scenes. `T` is the deriving class.
template <class T>
class Listed : public Component {
 public:
  /// In no particular order. Switching one on or off changes the list.
  static const std::vector<T*>& AllLive() { return Members(); }

 protected:
  void WhenEnabled() override {
    place_ = Members().size();
    Members().push_back(static_cast<T*>(this));
  }

  void WhenDisabled() override {
    std::vector<T*>& members = Members();
    static_cast<Listed*>(members.back())->place_ = place_;
    members[place_] = members.back();
    members.pop_back();
  }

 private:
  struct List : System {
    std::vector<T*> members;
  };

  static std::vector<T*>& Members() { return Engine::Current().Use<List>().members; }

  std::size_t place_ = 0;
};

}  // namespace engine
