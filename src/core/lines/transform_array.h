#pragma once

#include "core/lines/segmented_line.h"

namespace game {

/// A line whose corners are objects of the scene.
class TransformArray : public SegmentedLine {
 public:
  std::vector<engine::Ref<engine::Object>> transforms;

  engine::Vec3 GetSegmentPoint(int index) const override {
    return worldCoord ? transforms.at(index)->Position() : transforms.at(index)->LocalPosition();
  }
  int GetCount() const override { return static_cast<int>(transforms.size()); }
};

}  // namespace game
