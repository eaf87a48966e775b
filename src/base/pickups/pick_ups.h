#pragma once

#include "base/pickups/pick_up_token.h"

namespace game {

class Money final : public PickUpToken {
 private:
  void WhenCollected() override;
};

/// Dynamite.
class Lighter final : public PickUpToken {
 private:
  void WhenCollected() override;
};

class PickUpBoard final : public PickUpToken {
 public:
  PickUpBoard() : PickUpToken({.eases_in = true}) {}

 private:
  void WhenCollected() override;
};

/// A pick-up with a glow that follows it without tumbling along.
class Gem : public PickUpToken {
 public:
  engine::Ref<engine::Object> light;

 private:
  virtual StoredValue<int>& Stock() const = 0;
  void WhenStarted() override;
  void EachFrame() override;
  void WhenCollected() override;
};

class Diamond final : public Gem {
 private:
  StoredValue<int>& Stock() const override;
};

class PurchaseDiamond final : public Gem {
 private:
  StoredValue<int>& Stock() const override;
};

enum class TrainPartType { one, two, three, four, five, six, seven, eight };

/// A boss's prize. It is saved as found when it is dropped, collected or not.
class TrainPart final : public PickUpToken {
 public:
  TrainPartType Type = TrainPartType::one;

  TrainPart() : PickUpToken({.rest_seconds = 4, .eases_in = true}) {}

  void Drop(int c, int power) override;

 private:
  void WhenCollected() override;
  engine::Routine ClimbToUI();
};

class PickUpWeapon final : public PickUpToken {
 public:
  int type = 0;  // The weapon number.

  PickUpWeapon() : PickUpToken({.rest_seconds = 4, .heeds_call = false}) {}

  void Drop(int c, int power) override { PickUpToken::Drop(c, 2 * power); }

 private:
  void WhenCollected() override;
};

}  // namespace game
