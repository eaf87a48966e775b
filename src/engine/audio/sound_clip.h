#pragma once

#include <functional>
#include <memory>
#include <span>
#include <vector>

namespace engine {

/// A mono sound of known length. Copies share it and compare equal. Its samples are made only when it is heard, and
/// on another thread, so whatever makes them must not touch the engine.
class SoundClip {
 public:
  static constexpr int kSampleRate = 44100;

  /// Writes samples within -1..1 over silence.
  using Maker = std::function<void(std::span<float>)>;

  SoundClip() = default;
  SoundClip(float seconds, Maker make);

  explicit operator bool() const { return data_ != nullptr; }
  bool operator==(const SoundClip&) const = default;

  float Length() const { return data_ ? data_->seconds : 0; }

  /// Makes them afresh.
  std::vector<float> Samples() const;

  /// The same for all copies. For caches.
  const void* Key() const { return data_.get(); }

 private:
  struct Data {
    float seconds;
    Maker make;
  };

  std::shared_ptr<const Data> data_;
};

}  // namespace engine
