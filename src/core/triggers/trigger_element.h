#pragma once

#include <vector>

#include "core/game/game_element.h"

namespace game {

/// An effect that a scene wires to an activator, to a page of the tutorial book or to another element.
class TriggerElement : public GameElement {
 public:
  void Init() override {
    GameElement::Init();
    activated_ = false;
  }

  void Activate() {
    activated_ = true;
    Act();
  }

  bool Activated() const { return activated_; }

 protected:
  void WhenCreated() override { Init(); }

 private:
  virtual void Act() = 0;

  bool activated_ = false;
};

using TriggerElements = std::vector<engine::Ref<TriggerElement>>;

inline void ActivateAll(const TriggerElements& elements) {
  for (const auto& element : elements) element->Activate();
}

}  // namespace game
