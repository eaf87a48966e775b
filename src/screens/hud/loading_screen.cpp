/*
 * Animates the loading label by adding a number of dots taken from the clock.
 */
#include "screens/hud/loading_screen.h"

#include "engine/scene/clock.h"
#include "engine/ui/text.h"

namespace game {

namespace {

constexpr int kMostDots = 3;

}  // namespace

void LoadingScreen::EachFrame() {
  // Cycles through 0 to 3 dots: at speed 1, second 5 gives 5 % 4 = 1.
  const auto dots = static_cast<std::size_t>(engine::Clock::Now() * dotsSpeed) % (kMostDots + 1);
  loadingLabel->text = loadingText + std::string(dots, '.');
}

}  // namespace game
