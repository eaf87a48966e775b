#include "core/forms/swell.h"

#include "engine/scene/clock.h"

namespace game {

engine::Routine Swell(engine::Ref<engine::Object> object, float from, float to, float seconds) {
  for (float t = 0; t < 1; t += engine::Clock::Delta() / seconds) {
    object->SetLocalScale(engine::Lerp(from, to, t));
    co_await engine::NextFrame{};
  }
  object->SetLocalScale(1);
}

}  // namespace game
