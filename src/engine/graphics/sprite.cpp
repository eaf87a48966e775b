/*
 * Copies share one painter, and each call for pixels paints a new bitmap without storing it.
 */
#include "engine/graphics/sprite.h"

namespace engine {

Sprite::Sprite(int width, int height, Painter paint, float border)
    : data_(std::make_shared<const Data>(Data{width, height, std::move(paint), border})) {}

Bitmap Sprite::Pixels() const {
  // An empty sprite has no painter to run.
  if (!data_) return {};
  Bitmap bitmap(data_->width, data_->height);
  data_->paint(bitmap);
  return bitmap;
}

}  // namespace engine
