#pragma once

#include <vector>

#include "core/save/records.h"
#include "engine/graphics/sprite.h"
#include "engine/scene/component.h"
#include "engine/scene/template.h"

namespace engine {
class BezierPath;
class Collider;
class Image;
class Text;
}  // namespace engine

namespace game {

class Player;
class TrainPanel;
class TransformArray;

/// Carries the hero between the two worlds, once its rails, its power and its three parts are there.
class Train : public engine::Component {
 public:
  float speed = 0;                       // Fractions of the path a second.
  engine::Ref<engine::BezierPath> path;  // From the first world to the second.
  engine::Ref<Player> player;
  engine::Ref<engine::Object> First, Second;  // The camera's pose at the departure from each world.
  engine::Ref<engine::Object> LookCamFirst, LookCamSecond;
  engine::Ref<engine::Object> marker;          // Where the hero gets off.
  engine::Ref<TransformArray> transformArray;  // Its last point is the stop in the second world.
  std::vector<engine::Ref<engine::Object>> parts;
  std::vector<engine::Template<>> dropParts;  // One for each of the eight parts.
  std::vector<engine::Sprite> icons;          // At least five.
  engine::Ref<engine::Image> image;
  engine::Ref<engine::Object> track;  // Shown once the last generator is built.
  engine::Ref<engine::Object> arrow;
  std::vector<engine::Ref<TrainPanel>> trainPanels;  // Generators, rails, then the parts.
  engine::Ref<engine::Object> trainPanelInform;
  engine::Ref<engine::Text> transformators, trackText;
  engine::Ref<engine::Object> alarm;
  bool move = false;  // A ride runs.

  /// Shows the installed parts.
  void UpduteTrain() const;
  void UpduteIcon() const;

  /// Refreshes the information panel, and installs every part that has been found.
  void UpduteTrainPanel() const;

  /// Offers the trip if the train is ready.
  void CheckFinishTrain() const;

  /// Takes the party aboard and calls the camera, which in turn calls `StartMove`.
  void Move();
  void StartMove() { StartRoutine(MoveAndRot()); }
  void HidePanel() const;
  void FinishFade() { finishFade = true; }

 private:
  void WhenStarted() override;
  void WhenEntered(engine::Collider& other) override;
  void WhenExited(engine::Collider& other) override;
  void MarkDone(int row) const;
  engine::Routine MoveToTrain();
  engine::Routine MoveAndRot();
  void Arrive(World world);

  bool finishFade = false;
};

}  // namespace game
