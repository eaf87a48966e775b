#pragma once

#include <string>
#include <vector>

#include "engine/scene/component.h"
#include "screens/battle/pointer_target.h"

namespace engine {
class Text;
}

namespace game {

/// Marks one place where the next wave's enemies come in, for the indicators at the edge of the view.
class WaveEntrance final : public PointerTarget {
 public:
  bool IsPointerActive() override;
  bool PointsStraight() override { return true; }

  bool used = false;  // It stands for a group of the wave's spawn points.
};

/// Marks the first-aid tent while he is told to fight from it.
class WavePost final : public PointerTarget {
 public:
  bool IsPointerActive() override;
};

/// Tells the player, while the next wave may be started and he stands idle, and for its first seconds, where its
/// enemies come from and where to meet them: an indicator at the edge of the view points at each place where they come
/// in, and a line says from which sides they come, that they come for him, and that the first-aid tent heals him
/// while he fights from it, which it does only when he stood on it before the fight began. For the first seconds of a
/// boss fight it points at where the boss comes in, and says so.
///
/// It stays out of the way of what matters more: it is down while he walks or works, over a pop-up, in the mine, and
/// while he is down or the loss notice or the hint to drag speaks.
class WaveSigns final : public engine::Component {
 public:
  engine::Ref<engine::Object> plate;
  engine::Ref<engine::Text> from;
  engine::Ref<engine::Text> advice;
  engine::Ref<engine::Text> reason;

  /// How the indicators show the entrances and the tent.
  engine::Sprite entrance_icon;
  engine::Color entrance_color;
  engine::Sprite post_icon;
  engine::Color post_color;

  /// The one that runs, if any.
  static WaveSigns* Current() { return current_; }

  bool AreUp() const { return up_; }

  /// Where he is told to go before the wave: the first-aid tent of this world, while the signs are up between
  /// fights.
  engine::Object* Post() const;
  bool IsOnPost() const;

  /// The sides of his base, as the screen shows them, from which the enemies of the next wave come, or the boss
  /// whose fight has begun. The base is where a day begins in this world.
  static std::vector<std::string> Sides();

  /// The places where they come in: every entrance of the wave's spawn points, or the boss's alone.
  static std::vector<engine::Object*> Comers();

 private:
  void WhenCreated() override;
  void WhenDestroyed() override;
  void EachFrame() override;
  bool ShouldBeUp();
  void MarkEntrances();
  void Say();

  bool up_ = false;
  float wave_seconds_ = 0;
  float idle_seconds_ = 0;
  bool in_wave_ = false;
  static inline WaveSigns* current_ = nullptr;
};

}  // namespace game
