#pragma once

#include <functional>
#include <string>
#include <vector>

#include "core/game/game_c.h"
#include "core/level/game_scene.h"
#include "core/save/sls.h"
#include "engine/ui/button.h"
#include "player/hero/player.h"
#include "screens/hud/menu_ui.h"
#include "services/adverts/local_ad_mediation.h"
#include "support/harness.h"

namespace support {

/// The whole game on the engine without a window. Its services point at a closed port on loopback.
class GameHarness : public Harness {
 public:
  /// Adds to a bare level while that is being built.
  using Furnisher = std::function<void(engine::Object& root, game::GameScene& scene)>;

  static constexpr float kBareGroundSize = 120;

  explicit GameHarness(std::filesystem::path data_dir = {}, std::uint64_t seed = 1);

  // Before booting.

  /// Stores a fresh save with these changes.
  void PrepareSave(const std::function<void(game::GameData&)>& edit);
  void PrepareSave(const game::SaveLoadData& save);

  /// Empty for the closed port. Counts from the next boot.
  void PointServicesAt(const std::string& time_server, const std::string& probe_url = "");

  /// Starts the game and runs until the surface has started and its loading screen is gone.
  void Boot();

  /// The same with bare levels in place of the surface and the mine. Each has flat ground around the origin, the
  /// hero standing there, a gift starter that never offers, and a wave table for each world that holds only a
  /// spawn point at (-30, 0, 0).
  void BootBare(Furnisher surface = {}, Furnisher mine = {});

  /// Quits as closing the window would, and boots again the same way, once `meanwhile` has run.
  void Restart(const std::function<void()>& meanwhile = {});

  // The running game.

  static game::GameData& Game() { return game::SLS::Data().Game; }
  static game::GameScene& Level() { return *game::GameC::Instance->GameScene; }
  static game::MenuUI& Menu() { return *game::MenuUI::Instance; }
  static game::Player& Hero() { return *Level().Player; }
  static game::LocalAdMediation& Adverts();

  /// The lines of the analytics file that hold the fragment.
  std::vector<std::string> AnalyticsWith(std::string_view fragment) const;

  // What a thumb does.

  /// The first active button of that name at or below the screen's object, or null.
  static engine::Button* FindButton(const engine::Component& screen, std::string_view name);

  /// False when there is no such button, or it is off the screen or covered.
  [[nodiscard]] bool ClickButton(const engine::Component& screen, std::string_view name);

  /// Holds the stick in a direction over the ground; a length of 1 is a full push. False when nowhere is free to press.
  bool PushStick(engine::Vec3 direction);
  void ReleaseStick();

  /// Steers straight at the point and lets go within `reach` of it. False if he is not there in time.
  [[nodiscard]] bool WalkTo(engine::Vec3 point, float seconds = 20, float reach = 0.6F);

  /// Both close the advert on screen: at its end, and as soon as that is allowed. False when there is none.
  [[nodiscard]] bool WatchAdvert();
  [[nodiscard]] bool CloseAdvert();

 private:
  void Start();

  std::optional<std::pair<Furnisher, Furnisher>> bare_;
  std::optional<engine::Vec2> stick_origin_;
};

}  // namespace support
