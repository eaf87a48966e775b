#pragma once

#include <memory>
#include <optional>
#include <string>

#include "core/game/parameters.h"
#include "engine/scene/event.h"
#include "engine/ui/text.h"

namespace game {

class ISubState {
 public:
  virtual ~ISubState() = default;

  virtual void OnStart() = 0;
  virtual void OnEnd() = 0;
  virtual std::string ToString() const = 0;
};

class ISubStateWithParams {
 public:
  virtual ~ISubStateWithParams() = default;

  virtual void SetParametrs(const Parameters& stateParams) = 0;
};

class ISubStateWithPause {
 public:
  virtual ~ISubStateWithPause() = default;

  virtual void OnPause() = 0;
  virtual void OnResume() = 0;
};

/// A state machine for one object, over states derived from `T`, which is an `ISubState`. States are shared, so that
/// one may start its successor from inside its own operation.
template <class T>
class LocalState {
 public:
  LocalState() = default;
  explicit LocalState(Parameters _params) : defaultParams(std::move(_params)) {}

  engine::Event<> OnStateChanged;

  std::shared_ptr<T> CurState() const { return current_; }
  bool IsPause() const { return paused_; }

  /// The new state gets the default parameters and then these.
  template <class T1>
  void Start(const std::optional<Parameters>& param = std::nullopt) {
    if (current_) CurState()->OnEnd();
    current_ = std::make_shared<T1>();
    if (const auto taker = GetInterface<ISubStateWithParams>()) {
      if (defaultParams) taker->SetParametrs(*defaultParams);
      if (param) taker->SetParametrs(*param);
    }
    CurState()->OnStart();
    OnStateChanged.Raise();
  }

  /// Sets the running state aside without ending it.
  template <class T1>
  void Pause(const std::optional<Parameters>& param = std::nullopt) {
    if (current_) _saved = current_;
    if (const auto pausable = GetInterface<ISubStateWithPause>()) pausable->OnPause();
    paused_ = true;
    current_ = nullptr;
    Start<T1>(param);
  }

  /// Returns to the state set aside. The one in between gets no `OnEnd`.
  void Resume() {
    if (_saved) {
      current_ = std::move(_saved);
      if (const auto pausable = GetInterface<ISubStateWithPause>()) pausable->OnResume();
    }
    paused_ = false;
  }

  /// The running state as a `T1`, or null.
  template <class T1>
  std::shared_ptr<T1> GetInterface() const {
    return std::dynamic_pointer_cast<T1>(current_);
  }

  std::string ToString() const { return current_ ? current_->ToString() : "No State"; }
  void DebugOverlay(engine::Text& label) const { label.text = ToString(); }

 private:
  std::shared_ptr<T> current_;
  std::shared_ptr<T> _saved;
  std::optional<Parameters> defaultParams;
  bool paused_ = false;
};

}  // namespace game
