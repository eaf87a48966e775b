#pragma once

#include "core/game/parameters.h"
#include "engine/scene/component.h"
#include "engine/scene/event.h"

namespace game {

/// The base of every screen and panel. A form is shown exactly while its object is active.
class UIForm : public engine::Component {
 public:
  bool AutoHideOnInit = false;

  /// Each `Show` takes an input lock and each `Hide` gives one back, so keep them paired.
  bool BlockGameInput = false;

  engine::Event<UIForm&> OnShow;
  engine::Event<UIForm&> OnClose;

  /// Once, by the form's owner, before the first `Show`.
  void Init();
  void Show();
  void Hide();

  /// Hides it and tells the listeners.
  void Close();

  /// Only switches the object off: no lock is given back.
  void HideSilent() { SetActive(false); }

  virtual void SetParametrs(const Parameters& /*formParams*/) {}
  virtual void Release() {}

 protected:
  virtual void InitInternal() {}
  virtual void ShowInternal() { SetActive(true); }
  virtual void HideInternal() { SetActive(false); }
};

}  // namespace game
