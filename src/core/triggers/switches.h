#pragma once

#include <functional>
#include <string>

#include "core/triggers/trigger_element.h"

namespace game {

/// Flips its own object between shown and hidden.
class TriggerObjectActive : public TriggerElement {
 public:
  bool StartValue = true;

  void Init() override {
    TriggerElement::Init();
    SetVisible(StartValue);
  }

 private:
  void Act() override { SetVisible(!Visible()); }
};

/// Takes a lock on the game's input while that is free, and otherwise gives one back.
class TriggerInputSwitch : public TriggerElement {
 private:
  void Act() override;
};

class TriggerJoystickInputSwitch : public TriggerElement {
 private:
  void Act() override;
};

/// `On` writes false and `Off` writes true; scenes rely on that.
enum class SwitchMode { On, Off, Switch };

/// Writes a flag of another component on its object, both found by name. An unknown name does nothing.
class TriggerSwitchComponentParam : public TriggerElement {
 public:
  game::SwitchMode SwitchMode = SwitchMode::Switch;
  std::string ParamName;
  std::string TypeRef;

  /// Makes a flag of `T` known by these names. The engine's own components are known from the start.
  template <class T>
  static void Register(std::string type, std::string name, const std::function<bool(const T&)>& get,
                       const std::function<void(T&, bool)>& set) {
    RegisterEditor(std::move(type), std::move(name), [=](engine::Object& object, const Change& change) {
      if (T* component = object.Get<T>()) set(*component, change(get(*component)));
    });
  }

 private:
  using Change = std::function<bool(bool)>;
  using Editor = std::function<void(engine::Object&, const Change&)>;
  struct Table;

  static void RegisterEditor(std::string type, std::string name, Editor editor);
  static void RegisterEngineFlags();
  void Act() override;
};

}  // namespace game
