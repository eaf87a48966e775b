#pragma once

#include <string_view>

#include "engine/animation/animated.h"
#include "engine/animation/repertoire.h"

namespace engine {

/// Plays the clips that its repertoire chooses for its parameters, on its object and the descendants. Any name is a
/// parameter, 0 until it is set. Parameters outlast being switched off; the clips then start again.
class Animator final : public Animated {
 public:
  explicit Animator(SharedRepertoire repertoire = {});

  void SetInt(std::string_view name, int value) { SetFloat(name, static_cast<float>(value)); }
  void SetBool(std::string_view name, bool value) { SetInt(name, value ? 1 : 0); }
  void SetFloat(std::string_view name, float value);
  void SetTrigger(std::string_view name);

  int GetInt(std::string_view name) const { return static_cast<int>(GetFloat(name)); }
  float GetFloat(std::string_view name) const { return ValueOr(name, 0); }

 private:
  struct LayerState {
    const Repertoire::Rule* rule = nullptr;
    const Repertoire::Rule* wanted = nullptr;
    const Repertoire::Rule* triggered = nullptr;
    float passes = 0;
    float pace = 1;
    bool fresh = true;  // At the start of a pass, where a whole clip may give way.
  };

  void WhenEnabled() override;
  void Advance(float seconds) override;

  float ValueOr(std::string_view name, float fallback) const;
  void Choose();
  void Switch(LayerState& layer, const Repertoire::Rule* rule);
  bool Play(LayerState& layer, float seconds);

  SharedRepertoire repertoire_;
  std::vector<std::pair<std::string, float>> parameters_;
  std::vector<LayerState> layers_;
  bool undecided_ = true;
  bool running_ = false;  // The clips of its first frame do not fade in.
  bool fading_ = false;
};

}  // namespace engine
