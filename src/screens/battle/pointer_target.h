#pragma once

#include "engine/graphics/sprite.h"
#include "engine/math/color.h"
#include "engine/scene/component.h"

namespace game {

/// A component that the off-screen indicators can point at.
class IPointerTarget {
 public:
  virtual engine::Object& GetTransform() = 0;
  virtual bool IsPointerActive() = 0;

  /// Whether its indicator points straight at it rather than along the way there: for what comes to him, not where
  /// he is to go.
  virtual bool PointsStraight() { return false; }

 protected:
  ~IPointerTarget() = default;
};

class PointerTarget : public engine::Component, public IPointerTarget {
 public:
  /// How its indicator shows it; without an icon, as the indicator was made.
  engine::Sprite icon;
  engine::Color color;

  engine::Object& GetTransform() override { return Owner(); }
  bool IsPointerActive() override { return true; }
};

}  // namespace game
