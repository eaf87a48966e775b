#pragma once

#include <vector>

#include "engine/math/math.h"
#include "engine/scene/component.h"
#include "engine/scene/ref.h"

namespace game {

class Player;
class UIForm;

/// The one rule by which a walk-in place shuts the screens it opened. He stands on the pad while his `Footprint`,
/// the ground he is seen to cover, touches its mat: the screens shut as it comes off, and come back as it comes on
/// again. Where the place's zone is the mat, his footprint leaving the zone is what tells, and stepping on again opens
/// the place afresh, as any arrival does; where the zone reaches past the mat, the pad measures the mat itself. A
/// screen that opened without him on the pad, as on a completion, shuts as soon as he walks. Put it on the place;
/// whatever hears his footprint come and go tells it with `SetHeroOn`.
class WalkInPad final : public engine::Component {
 public:
  /// The place's own, made on first use.
  static WalkInPad& Of(engine::Object& place);

  /// The mat that he is seen to stand on, `size` across, for a place whose zone reaches past it.
  void SetMat(engine::Object& mat, engine::Vec2 size);

  /// Starts watching `screens`, whichever of them are up now or come up while he stays.
  void Watch(std::vector<engine::Ref<UIForm>> screens);
  void SetHeroOn(bool on);

  /// His footprint touches the mat; where there is none, the zone tells.
  bool OnMat(const Player& hero) const;

 private:
  void EachFrame() override;
  void Follow();
  void Shut();

  std::vector<engine::Ref<UIForm>> screens_;
  std::vector<engine::Ref<UIForm>> put_away_;  // Shut while he is off the mat but still in the zone.
  engine::Ref<engine::Object> mat_;
  engine::Vec2 mat_size_{};
  bool hero_on_ = false;
};

}  // namespace game
