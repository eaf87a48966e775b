#pragma once

#include <string_view>

#include "engine/scene/component.h"
#include "engine/scene/template.h"

namespace engine {
class Animator;
class Image;
}  // namespace engine

namespace game {

class PickUpToken;

/// A box that opens when the hero has stood in its trigger for a second. One that appears under him waits until he
/// steps onto it anew, so that it never starts its advert while his mind is elsewhere.
class WorldBox : public engine::Component {
 public:
  /// Values of the animator's "state".
  enum Look { kShut, kOpen };

  engine::Ref<engine::Image> fill;
  engine::Ref<engine::Animator> animator;
  bool IsOpen = false;

  void StartFill();
  void FinishFill();

  /// What a full bar leads to.
  virtual void OpenReward() = 0;
  virtual bool OpensInBattle() const { return false; }

  /// Completes the tutorial's box step, if that is the current one.
  void Tutor() const;

 protected:
  /// The time from lifting the lid to throwing the contents.
  static constexpr float kLidSeconds = 0.5F;

  void Open();
  void TutorAfter(float seconds);
  void ResetFill();

  void WhenEnabled() override;
  void EachPhysicsStep() override;

 private:
  engine::Routine Fill();

  engine::RoutineHandle fillCor;
  int settlingSteps = 0;  // While it counts down, whoever enters was there when it appeared.
  bool waitsForStep = false;
};

/// A box of resources that hides after use, and as a rule costs a rewarded advert.
class SupplyBox : public WorldBox {
 protected:
  /// Does nothing without a ready advert. One that is closed early hides the box.
  void OpenForAdvert(std::string_view placement);
  virtual void WhenGranted() { StartRoutine(Opened()); }
  virtual void ThrowRewards() = 0;

  engine::Vec3 Mouth() const;

  /// Throws `count` tokens that are worth `amount` together.
  void Scatter(const engine::Template<PickUpToken>& token, int amount, int count) const;

 private:
  engine::Routine Opened();
  void PutAway();
};

}  // namespace game
