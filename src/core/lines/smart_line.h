#pragma once

#include "core/game/game_element.h"

namespace game {

/// A path that answers for a fraction `t` of its length.
class ISmartLine {
 public:
  virtual ~ISmartLine() = default;

  virtual float TotalLenght() const = 0;

  /// Whether its points are in the world, rather than local to the line's object.
  virtual bool WorldCoord() const = 0;
  virtual bool Closed() const = 0;
  virtual engine::Vec3 GetPoint(float t) const = 0;
  virtual engine::Vec3 GetDirection(float t) const = 0;
  virtual engine::Quat GetRotation(float t) const = 0;
};

class ISegmentedLine {
 public:
  virtual ~ISegmentedLine() = default;

  virtual engine::Vec3 GetSegmentPoint(int index) const = 0;
  virtual int GetCount() const = 0;
};

class SmartLine : public GameElement, public ISmartLine {
 public:
  bool InitOnWake = false;

 private:
  void WhenCreated() override {
    if (InitOnWake) Init();
  }
};

}  // namespace game
