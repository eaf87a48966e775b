/*
 * Gives audio managers one common start-up call, which each must supply.
 */
#pragma once

#include "engine/scene/component.h"

namespace game {

class AudioManager : public engine::Component {
 public:
  virtual void Init() = 0;
};

}  // namespace game
