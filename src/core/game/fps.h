#pragma once

#include "engine/scene/component.h"

namespace game {

/// Trades picture quality and physics steps for time while frames are scarce.
class FPS : public engine::Component {
 public:
  static int getSDKInt();

  void Init();

 private:
  void EachFrame() override;

  engine::Routine Govern();

  float FPSValue = 0;
  int sdk = 0;
};

}  // namespace game
