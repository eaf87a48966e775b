#pragma once

#include <vector>

#include "base/wood/resours_object.h"
#include "engine/scene/template.h"

namespace engine {
class Particles;
}

namespace game {

class Gear;

/// A pile that gives one of its gears for each hit and, once empty, never comes back.
class BunchOfGears final : public ResoursObject {
 public:
  engine::Template<Gear> gear;
  int cost = 1;                                    // Gears in each token.
  int index = 0;                                   // In the saved `ExtraResours`.
  std::vector<engine::Ref<engine::Object>> gears;  // The last goes first.
  engine::Ref<engine::Particles> spark;

  bool Bit(int damag, engine::Vec3 sPos, engine::Object& transform) override;

 private:
  void WhenStarted() override;
  engine::Routine StartScale();
  void Vanish() const;

  int resourses = 0;
};

}  // namespace game
