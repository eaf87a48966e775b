#pragma once

#include <memory>
#include <optional>
#include <string>
#include "core/game/parameters.h"
#include "engine/scene/event.h"

namespace engine {
class Text;
}  // namespace engine

namespace game {

/// A phase of play, made anew each time it is entered. The static members are the machine, which lives and dies
/// with the engine. A state that has been left exists until the end of the frame, and its subscriptions end with it.
class State : public engine::Entity {
 public:
  template <class T>
  static void Start(const std::optional<Parameters>& table = std::nullopt) {
    Enter(std::make_unique<T>(), table);
  }

  /// Sets the current state aside without ending it.
  template <class T>
  static void Pause(const std::optional<Parameters>& table = std::nullopt) {
    SetAside();
    Start<T>(table);
  }

  /// Returns to the state set aside. The one in between gets no `OnEnd`.
  static void Resume();

  /// Null before the first level has loaded.
  static State* CurState();
  static bool IsPause();
  static engine::Event<>& OnStateChanged();

  template <class T>
  static bool Is() {
    return dynamic_cast<T*>(CurState()) != nullptr;
  }

  /// Writes the current state and the frame rate.
  static void DebugOverlay(engine::Text& label);

  virtual std::string ToString() const = 0;

 protected:
  virtual void OnStart() {}
  virtual void OnEnd() {}
  virtual void OnPause() {}
  virtual void OnResume() {}
  virtual void SetParametrs(const Parameters& /*table*/) {}

 private:
  static void Enter(std::unique_ptr<State> next, const std::optional<Parameters>& table);
  static void SetAside();
};

}  // namespace game
