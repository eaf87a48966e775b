#pragma once

#include "engine/scene/component.h"

namespace engine {
class Text;
}  // namespace engine

namespace game {

/// The kill counter, which also declares a wave won.
class WaveCount : public engine::Component {
 public:
  engine::Ref<engine::Text> Curent;
  engine::Ref<engine::Text> Max;

  void Init();

 private:
  void WhenCreated() override;
  void WhenEnabled() override { Init(); }

  void Count(int i);
  void Win();
};

}  // namespace game
