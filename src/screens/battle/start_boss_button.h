#pragma once

#include <vector>
#include "engine/graphics/sprite.h"
#include "engine/scene/template.h"

namespace engine {
class Animator;
class Button;
class Image;
class Text;
}  // namespace engine

namespace game {

class FarmMonster;

/// Starts the fight for the first train part not yet found. Each boss opens ten waves after the last.
class StartBossButton : public engine::Component {
 public:
  std::vector<engine::Template<FarmMonster>> bosses;  // By train part, like the sprites.
  std::vector<engine::Sprite> sprites;
  engine::Ref<engine::Image> bossIcon;
  engine::Ref<engine::Object> Hand;
  engine::Ref<engine::Button> button;
  engine::Ref<engine::Object> lockImage;
  engine::Ref<engine::Text> name;
  engine::Ref<engine::Animator> animator;

  /// Starts the fight, after the advert that waits for a break, if one does.
  void StartBoss();
  /// The answer to a tap while it is locked: how many waves are still to be won, for a moment.
  void SayWhatOpensIt();
  void SetIcon();
  void ButtonStatus(int level = 0);

 private:
  void Begin();
  void WhenStarted() override;
  void WhenEnabled() override;

  void FindBoss();
  int WavesNeeded() const;
  engine::Routine ShakeLock();

  int boss = 0;
};

}  // namespace game
