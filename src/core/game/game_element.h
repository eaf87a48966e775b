#pragma once

#include "engine/scene/component.h"

namespace game {

/// A scene object that its owner initialises and shows explicitly.
class GameElement : public engine::Component {
 public:
  int id = 0;

  virtual std::string ToString() const { return Owner().Name(); }
  virtual void Init() { isInited = true; }
  virtual void Release() {}

  virtual bool Visible() const { return !isDestroyed && Owner().IsActiveSelf(); }
  virtual void SetVisible(bool visible);

  /// Visible, and placed within the main camera's view.
  bool VisibleInCam() const;

 protected:
  void WhenDestroyed() override { isDestroyed = true; }

  bool isInited = false;

 private:
  bool isDestroyed = false;
};

}  // namespace game
