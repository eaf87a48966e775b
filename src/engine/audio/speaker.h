#pragma once

#include <memory>

namespace engine {

/// Makes the running engine's sound sources heard. Without an audio device it logs one line and stays silent.
class Speaker {
 public:
  Speaker();
  ~Speaker();

  /// Follows the sources; call it once a frame. A clip that is still being made starts when it is ready.
  void Update();

 private:
  class Mixer;

  std::unique_ptr<Mixer> mixer_;
};

}  // namespace engine
