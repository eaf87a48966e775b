#pragma once

#include <vector>

#include "engine/scene/component.h"
#include "engine/scene/ref.h"

namespace game {

class UIForm;

/// The one rule by which a walk-in place shuts the screens it opened. He stands on the pad while his `Footprint`,
/// the ground he is seen to cover, touches it: the screens shut as it comes off, and stepping on again opens the place
/// afresh, as any arrival does. A screen that opened without him on the pad, as on a completion, shuts as soon as he
/// walks. Put it on the place; whatever hears the hero's footprint come and go tells it with `SetHeroOn`.
class WalkInPad final : public engine::Component {
 public:
  /// The place's own, made on first use.
  static WalkInPad& Of(engine::Object& place);

  /// Starts watching `screens`, whichever of them are up now or come up while he stays.
  void Watch(std::vector<engine::Ref<UIForm>> screens);
  void SetHeroOn(bool on);

 private:
  void EachFrame() override;
  void Shut();

  std::vector<engine::Ref<UIForm>> screens_;
  bool hero_on_ = false;
};

}  // namespace game
