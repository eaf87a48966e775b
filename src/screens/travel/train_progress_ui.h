#pragma once

#include "core/forms/ui_form.h"

namespace engine {
class Image;
class Text;
}  // namespace engine

namespace game {

/// How near the train is to leaving or, in the second world, the elevator.
class TrainProgressUI : public UIForm {
 public:
  engine::Ref<engine::Text> name;
  engine::Ref<engine::Image> fill;

  void FillProgress();
  void FillTrain();
  void FillElevator();
  void CheckDone() {}

 private:
  void InitInternal() override;

  void Fill(const char* title, int count, int total);
};

}  // namespace game
