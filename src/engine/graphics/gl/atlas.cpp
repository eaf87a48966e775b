/*
 * Packs sprites into one texture, in several sizes each. A sprite is painted once into levels of
 * texels that stay in memory, and a level is uploaded only when it is first asked for. Emptying
 * forgets the places but not the texels, so a later request only has to reserve and upload again.
 */
#include "engine/graphics/gl/atlas.h"

namespace engine::gl {

bool Atlas::Paint(const Sprite& sprite) {
  Entry& entry = entries_[sprite.Key()];
  if (entry.sprite) return false;
  entry.sprite = sprite;
  Bitmap bitmap = sprite.Pixels();
  for (int i = 0; i < kLevelCount; ++i) {
    entry.levels.push_back(Rimmed(bitmap));
    // Rounds up so that no side reaches 0: 5 becomes 3, 2 and then 1.
    bitmap = bitmap.Resized((bitmap.Width() + 1) / 2, (bitmap.Height() + 1) / 2);
  }
  return true;
}

std::optional<Rect> Atlas::Locate(const Sprite& sprite, int level) {
  Paint(sprite);
  Level& wanted = entries_[sprite.Key()].levels[level];
  if (wanted.place) return wanted.place;
  const std::optional<glm::ivec2> corner = Reserve(wanted.size);
  if (!corner) return std::nullopt;
  glBindTexture(GL_TEXTURE_2D, texture_);
  glTexSubImage2D(GL_TEXTURE_2D, 0, corner->x, corner->y, wanted.size.x, wanted.size.y, GL_RGBA, GL_UNSIGNED_BYTE,
                  wanted.texels.data());
  // Leaves out the rim: a level 34 texels wide at x = 0 spans 1/2048 to 33/2048.
  wanted.place = Rect{Vec2(*corner + 1) / float{kSide}, Vec2(*corner + wanted.size - 1) / float{kSide}};
  return wanted.place;
}

// Rects handed out earlier no longer hold after this, since new uploads overwrite their texels.
void Atlas::Empty() {
  shelves_.clear();
  for (auto& [key, entry] : entries_) {
    for (Level& level : entry.levels) level.place.reset();
  }
}

Atlas::Level Atlas::Rimmed(const Bitmap& bitmap) {
  Level level{.size = {bitmap.Width() + 2, bitmap.Height() + 2}};
  level.texels.reserve(static_cast<std::size_t>(level.size.x) * level.size.y);
  for (int y = -1; y <= bitmap.Height(); ++y) {
    for (int x = -1; x <= bitmap.Width(); ++x) {
      // Clamping repeats the border pixels for the rim, so the bitmap needs at least one pixel.
      level.texels.push_back(
          Premultiplied(bitmap.At(std::clamp(x, 0, bitmap.Width() - 1), std::clamp(y, 0, bitmap.Height() - 1))));
    }
  }
  return level;
}

std::optional<glm::ivec2> Atlas::Reserve(glm::ivec2 size) {
  auto shelf = std::ranges::find_if(shelves_, [&](const Shelf& candidate) {
    // A shelf takes only what fills at least two thirds of its height: one of 30 takes heights
    // from 20 to 30.
    return size.y <= candidate.height && size.y * 3 >= candidate.height * 2 && candidate.next.x + size.x <= kSide;
  });
  if (shelf == shelves_.end()) {
    const int bottom = shelves_.empty() ? 0 : shelves_.back().next.y + shelves_.back().height;
    if (bottom + size.y > kSide || size.x > kSide) return std::nullopt;
    // New shelves go at the end, so the last one is also the topmost, which the next `bottom`
    // relies on.
    shelf = shelves_.insert(shelf, {{0, bottom}, size.y});
  }
  return std::exchange(shelf->next, shelf->next + glm::ivec2(size.x, 0));
}

}  // namespace engine::gl
