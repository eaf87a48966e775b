#pragma once

#include <string>
#include <vector>

#include "engine/graphics/sprite.h"
#include "engine/scene/component.h"
#include "engine/scene/template.h"
#include "services/clock/game_event_status.h"

namespace engine {
class Collider;
class Image;
class Text;
}  // namespace engine

namespace game {

class Player;

/// The way down to the mine. It takes the five train parts after the train's own, and rests after each return.
class Elevator : public engine::Component {
 public:
  float EventTime = 0;  // Hours.
  engine::Ref<Player> player;
  std::vector<engine::Ref<engine::Object>> parts;  // Entry k + 1 shows its part k.
  std::vector<engine::Template<>> dropParts;
  std::vector<engine::Sprite> icons;
  engine::Ref<engine::Image> image;  // The part that it needs next.
  engine::Ref<engine::Text> timer;
  bool move = false;  // Makes it ignore the hero.
  engine::Ref<engine::Object> alarm;
  game::GameEventStatus GameEventStatus = game::GameEventStatus::Finished;

  int EventTimeSeconds() const;

  /// Shows the installed parts.
  void UpduteTrain() const;
  void UpduteIcon() const;
  void StartTimer();
  std::string GetTimeString(bool fullFormat) const;

 private:
  void WhenStarted() override;
  void WhenEntered(engine::Collider& other) override;
  void WhenExited(engine::Collider& other) override;
  void WithdrawOffer();
  engine::Routine DoTimer();
  engine::Routine MoveToTrain();

  int _timeLeft = 0;
  engine::RoutineHandle delivery_;
};

/// The way up from the mine.
class Lift : public engine::Component {
 private:
  void WhenEntered(engine::Collider& other) override;
  void WhenExited(engine::Collider& other) override;
};

}  // namespace game
