#pragma once

#include <filesystem>
#include <map>
#include <set>
#include <string>
#include <vector>

#include "engine/scene/ref.h"

namespace game {
class UIForm;
}

namespace bot {

/// Saves a picture at each tutorial step, boss and journey, and when each screen first opens.
class Album {
 public:
  /// Without a folder it does nothing.
  explicit Album(std::filesystem::path folder);

  /// Once a frame.
  void Watch();

 private:
  void WatchScreens();
  void Want(const std::string& subject, int in_frames);

  std::filesystem::path folder_;
  std::vector<engine::Ref<game::UIForm>> screens_;
  std::set<std::string> seen_;
  std::map<std::string, int> waiting_;  // Frames to go, so that whatever opened has settled.
  int taken_ = 0;
};

}  // namespace bot
