/*
 * Lighting comes from the live sky with the highest serial, or defaults.
 */
#include "engine/graphics/lighting.h"

namespace engine {

Lighting Sky::Current() {
  const auto& skies = AllLive();
  return skies.empty() ? Lighting{} : std::ranges::max(skies, {}, &Sky::Serial)->lighting;
}

}  // namespace engine
