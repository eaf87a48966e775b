#pragma once

#include <span>
#include "engine/scene/component.h"

namespace engine {
class Image;
class Text;
}  // namespace engine

namespace game {

/// The order of the rows, on the train's sign and on its screen.
enum TrainRow { kGeneratorRow, kTrackRow, kFirstPartRow };

/// One row of what the train or the elevator still needs.
class TrainPanel : public engine::Component {
 public:
  engine::Ref<engine::Text> Count;
  engine::Ref<engine::Image> Done;
  engine::Ref<engine::Object> Panel;

  /// Swaps the count for the tick.
  void MarkDone();

  /// Pulses, if it is active.
  void Scale();

 private:
  void WhenEnabled() override { Owner().SetLocalScale(1); }
};

/// Installs the found parts from `first_part` on, one for each panel, and saves. A new part pulses its panel, and
/// every installed one has it ticked. The resource bar no longer shows any as carried.
void InstallFoundParts(int first_part, std::span<const engine::Ref<TrainPanel>> panels);

}  // namespace game
