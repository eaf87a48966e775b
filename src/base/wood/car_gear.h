#pragma once

#include "base/wood/resours_object.h"
#include "engine/scene/template.h"

namespace engine {
class Animator;
class Image;
class Text;
}  // namespace engine

namespace game {

class Gear;

/// A wreck that gives a gear token for each hit and refills when it is empty.
class CarGear final : public ResoursObject {
 public:
  /// Values of the animator's "state".
  enum Look { kFull, kEmpty, kWorked };

  float restartTime = 0;
  engine::Ref<engine::Animator> animator;
  engine::Ref<engine::Object> valve;
  engine::Template<Gear> gear;
  engine::Ref<engine::Object> spawnPos;
  int cost = 1;  // Gears in each token.
  engine::Ref<engine::Image> fill;
  int maxRes = 0;
  engine::Ref<engine::Object> progress;
  engine::Ref<engine::Text> progressCount;
  engine::Ref<engine::Object> arrow;

  bool Bit(int damag, engine::Vec3 sPos, engine::Object& transform) override;
  void ExitMining() override;

 private:
  void WhenStarted() override;
  engine::Routine Rotate();
  engine::Routine Restart();

  int resourses = 0;
  float timeRotate = 0;
  engine::RoutineHandle rotate;
};

}  // namespace game
