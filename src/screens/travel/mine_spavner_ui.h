#pragma once

#include <vector>
#include "core/forms/ui_form.h"

namespace engine {
class Text;
}  // namespace engine

namespace game {

/// Counts the nests of the mine's current stage, and offers the door of the next when they are gone.
class MineSpavnerUI : public UIForm {
 public:
  std::vector<int> spawners;  // The nests of each stage. A last entry of 0 means that the mine is clear.
  engine::Ref<engine::Text> cur, need, stageText;

  int Stage() const { return stage; }

  /// Takes the number of nests destroyed in all.
  void DestroySpawner(int c);

 private:
  void InitInternal() override;
  void ShowInternal() override;

  void OfferDoor() const;

  int stage = 0;
};

}  // namespace game
