#pragma once

#include <vector>

#include "engine/scene/component.h"

namespace engine {
class LineView;
}

namespace game {
class ResoursObject;
}

namespace content {

/// While a quest panel counts and the tutorial points nowhere, shows the way to where more can be had: the nearest
/// standing tree or full wreck, or the sawmill once there is wood enough. It keeps quiet while the hero works or
/// fights.
class SupplyGuide final : public engine::Component {
 public:
  engine::Ref<engine::Object> marker;
  engine::Ref<engine::LineView> line;
  float line_height = 0;

 private:
  void WhenStarted() override;
  void EachFrame() override;

  engine::Object* Source() const;

  std::vector<engine::Ref<game::ResoursObject>> trees_;
  std::vector<engine::Ref<game::ResoursObject>> wrecks_;
  float idle_seconds_ = 0;
};

}  // namespace content
