#pragma once

#include <string>

#include "core/forms/ui_form.h"

namespace engine {
class Text;
}  // namespace engine

namespace game {

/// Says that the wave or the boss fight is lost and what comes of it, however the defeat was settled: refused, or an
/// advert that was closed early or never showed. It covers nothing that he needs and takes no tap.
class LossNotice : public UIForm {
 public:
  engine::Ref<engine::Text> title;
  engine::Ref<engine::Text> next;

  /// Wherever he falls: on the surface he is carried off to heal, and is told which button starts the fight again.
  void Tell(bool boss_fight);

 private:
  void HideInternal() override;

  engine::Routine Follow(bool below, bool boss_fight);
};

}  // namespace game
