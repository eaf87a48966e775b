#pragma once

#include "engine/scene/component.h"

namespace game {

/// Draws its element only while the resource bar shows. Switching it off instead would, on the way back, run the
/// enable hook of the kill counter, which offers a wave.
class DrawnWithResourceBar final : public engine::Component {
 private:
  void EachLateFrame() override;
};

}  // namespace game
