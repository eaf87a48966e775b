/*
 * Draws a rating by giving the first `count` images the full star and the rest the background.
 */
#include "core/forms/stars_ui.h"

#include "engine/ui/image.h"

namespace game {

namespace {

constexpr float kShareForTwoStars = 0.6F;
constexpr float kShareForThreeStars = 0.9F;

}  // namespace

void StarsUI::SetCount(int count) {
  for (int i = 0; i < std::ssize(stars); ++i) stars[i]->sprite = i < count ? starIcon : starBackgroundIcon;
}

void StarsUI::SetCountExt(int value, int max) {
  const float share = static_cast<float>(value) / static_cast<float>(max);
  // Both bounds are exclusive: 9 of 10 gives two stars, 10 of 10 three, and 0 still gives one.
  SetCount(share > kShareForThreeStars ? 3 : share > kShareForTwoStars ? 2 : 1);
}

}  // namespace game
