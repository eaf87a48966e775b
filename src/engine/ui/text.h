#pragma once

#include <string>

#include "engine/ui/graphic.h"

namespace engine {

enum class TextAlign { kLeft, kCenter, kRight };

/// Bold UTF-8 text, centred in height. It shrinks as far as it must to fit its rectangle's width.
class Text : public Graphic {
 public:
  void SetNumber(int number) { text = std::to_string(number); }

  std::string text;
  float size = 48;  // Of the typeface, in canvas units.
  TextAlign align = TextAlign::kCenter;

  /// Clear for no outline.
  Color outline = kClear;

  /// Puts each word on a line of its own where it would otherwise have to shrink to fit.
  bool wraps = false;
};

}  // namespace engine
