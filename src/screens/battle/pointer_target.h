#pragma once

#include "engine/scene/component.h"

namespace game {

/// A component that the off-screen indicators can point at.
class IPointerTarget {
 public:
  virtual engine::Object& GetTransform() = 0;
  virtual bool IsPointerActive() = 0;

 protected:
  ~IPointerTarget() = default;
};

class PointerTarget : public engine::Component, public IPointerTarget {
 public:
  engine::Object& GetTransform() override { return Owner(); }
  bool IsPointerActive() override { return true; }
};

}  // namespace game
