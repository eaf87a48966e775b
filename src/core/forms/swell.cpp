/*
 * Runs a timed change of an object's scale that ends at 1 whatever `to` was, and skips an empty
 * reference.
 */
#include "core/forms/swell.h"

#include "core/routines/routine_template.h"

namespace game {

engine::Routine Swell(engine::Ref<engine::Object> object, float from, float to, float seconds) {
  const auto scale = [object](float size) {
    if (object) object->SetLocalScale(size);
  };
  return RoutineTemplate::Base::Lerp(seconds, from, to, scale, [scale] { scale(1); })();
}

}  // namespace game
