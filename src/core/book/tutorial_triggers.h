#pragma once

#include "core/triggers/trigger_element.h"
#include "engine/scene/event.h"

namespace engine {
class Button;
}

namespace game {

/// Announces a number to every page that waits for an event.
class TriggetTutorialEvent : public TriggerElement {
 public:
  static inline engine::Event<int> OnActivate;

  int EventId = 0;

 private:
  void Act() override { OnActivate.Raise(EventId); }
};

enum class BlockButtonMode { Visible, Interactable };

class TutorialBlockButtons : public TriggerElement {
 public:
  game::BlockButtonMode BlockButtonMode = BlockButtonMode::Visible;
  bool Value = false;
  std::vector<engine::Ref<engine::Button>> Buttons;

 private:
  void Act() override;
};

}  // namespace game
