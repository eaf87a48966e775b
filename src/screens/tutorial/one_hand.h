#pragma once

#include <cstdint>

#include "engine/scene/component.h"

namespace game {

/// Hands show one at a time, so that none points across another: the latest to come up, or any before one that
/// `yields`. Every tutorial hand has one; give it to any other element that teaches with a hand.
class OneHand : public engine::Component {
 public:
  explicit OneHand(bool yields = false) : yields_(yields) {}

  /// Another hand is up that outranks this one.
  bool Outranked() const;

 private:
  void WhenCreated() override;
  void WhenDisabled() override { shown_at_ = 0; }
  void WhenDestroyed() override;
  engine::HookOrder Order() const override { return {.late = 20}; }
  void EachLateFrame() override;

  bool yields_;
  std::uint64_t shown_at_ = 0;  // When it last came up, in a count of its own; 0 while down.
};

}  // namespace game
