#pragma once

#include "enemies/kinds/hunter.h"

namespace game {

/// The enemy of the waves.
class Melee final : public Hunter {
 public:
  Melee() : Hunter({.counts_for_wave = true}) {}

 private:
  void Collapse(engine::Object* killer) override;
};

}  // namespace game
