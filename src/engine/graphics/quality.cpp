/*
 * Keeps the quality level with the current engine instead of in a global.
 */
#include "engine/graphics/quality.h"

#include <algorithm>

#include "engine/scene/engine.h"

namespace engine {
namespace {

struct QualityState : System {
  int level = Quality::kHighest;
};

}  // namespace

int Quality::Level() { return Engine::Current().Use<QualityState>().level; }

void Quality::SetLevel(int level) {
  // The renderer indexes its presets by level, so 7 must become 4.
  Engine::Current().Use<QualityState>().level = std::clamp(level, kLowest, kHighest);
}

}  // namespace engine
