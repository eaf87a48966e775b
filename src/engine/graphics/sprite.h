#pragma once

#include <functional>
#include <memory>

#include "engine/graphics/bitmap.h"

namespace engine {

/// A picture for the canvas. Copies share it and compare equal. It is painted only when it is first drawn.
class Sprite {
 public:
  using Painter = std::function<void(Bitmap&)>;

  Sprite() = default;

  /// With a border, an image keeps that many pixels at each edge at one canvas unit each and stretches the rest.
  Sprite(int width, int height, Painter paint, float border = 0);

  explicit operator bool() const { return data_ != nullptr; }
  bool operator==(const Sprite&) const = default;

  Vec2 Size() const { return data_ ? Vec2(data_->width, data_->height) : Vec2(); }
  float Border() const { return data_ ? data_->border : 0; }

  /// Paints it afresh.
  Bitmap Pixels() const;

  /// The same for all copies. For caches.
  const void* Key() const { return data_.get(); }

 private:
  struct Data {
    int width;
    int height;
    Painter paint;
    float border;
  };

  std::shared_ptr<const Data> data_;
};

}  // namespace engine
