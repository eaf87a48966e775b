#pragma once

#include "base/buildings/building.h"

namespace game {

/// A link of a fence or a railway. It stays hidden until the one before it is built, and grows in when it is itself.
class ChainSegment : public Building {
 public:
  engine::Ref<ChainSegment> nextShow;
  bool dontHide = false;  // Set it on the first of a chain.

 protected:
  virtual engine::Object& Model() const = 0;
  virtual void WhenGrown() {}

  void LoadSegment(Preset preset);
  void ShowFinished() override;
  void Complete() override;

 private:
  int& SavedProgress() const override { return Record().HasLog; }
  engine::Routine GrowIn();

  engine::Vec3 StartLocalScale = engine::kOne;
};

}  // namespace game
