#pragma once

#include <optional>
#include <unordered_map>
#include <vector>

#include "engine/graphics/gl/objects.h"
#include "engine/graphics/sprite.h"
#include "engine/math/geometry.h"

namespace engine::gl {

/// The one texture that holds every sprite in use, each at about the size it is shown at.
class Atlas {
 public:
  static constexpr int kLevelCount = 4;

  Atlas() { Allocate(texture_, {kSide, kSide}); }

  GLuint Texture() const { return texture_; }

  /// Keeps the sprite's pixels ready without placing them. False if they already were.
  bool Paint(const Sprite& sprite);

  /// Where the sprite lies, halved `level` times. Nothing when the atlas is full.
  std::optional<Rect> Locate(const Sprite& sprite, int level);

  /// Makes room. The sprites keep their pixels, so they are quick to bring back.
  void Empty();

 private:
  static constexpr int kSide = 2048;

  struct Level {
    glm::ivec2 size;  // With a rim of one repeated texel, which keeps the neighbours out of its smoothing.
    std::vector<Bytes> texels;
    std::optional<Rect> place;
  };

  struct Entry {
    Sprite sprite;  // Keeps the key taken.
    std::vector<Level> levels;
  };

  struct Shelf {
    glm::ivec2 next;
    int height;
  };

  static Level Rimmed(const Bitmap& bitmap);
  std::optional<glm::ivec2> Reserve(glm::ivec2 size);

  gl::Texture texture_;
  std::unordered_map<const void*, Entry> entries_;
  std::vector<Shelf> shelves_;
};

}  // namespace engine::gl
