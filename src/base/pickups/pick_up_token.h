#pragma once

#include "core/save/stored_value.h"
#include "engine/scene/component.h"

namespace engine {
class Body;
class Collider;
class Text;
}  // namespace engine

namespace game {

/// Loot. It lies for a moment, flies to the hero and, once his pick-up trigger has touched it, on to its counter,
/// where it is credited.
class PickUpToken : public engine::Component {
 public:
  engine::Ref<engine::Body> rb;
  engine::Ref<engine::Collider> colliderNoTriger;
  int cost = 0;

  /// Gives it its worth and throws it upward.
  virtual void Drop(int c, int power);

  /// Lets it settle and be collected.
  void OnCollider() const;

  /// Starts the flight to the hero, unless one has started.
  void AutoPickup();

  /// Starts a flight to the hero, on top of any that runs.
  void MoveToPlayer();

  bool IsCollected() const { return pickUp; }

 protected:
  struct Habits {
    float rest_seconds = 2;
    bool eases_in = false;   // Slows down as it nears the hero.
    bool heeds_call = true;  // Of the collect-everything event.
  };

  PickUpToken() = default;
  explicit PickUpToken(const Habits& habits) : habits_(habits) {}

  void WhenStarted() override;
  virtual void WhenCollected() = 0;

  /// Flies to the label and adds `cost` to the stock there.
  void Deliver(engine::Ref<engine::Text> label, StoredValue<int>& stock);

 private:
  void WhenDisabled() override;
  void WhenEntered(engine::Collider& other) override;
  engine::Routine MoveToPlayerCor();
  engine::Routine MoveToUI(engine::Ref<engine::Text> label, StoredValue<int>* stock);

  Habits habits_;
  engine::RoutineHandle move;
  bool pickUp = false;
};

}  // namespace game
