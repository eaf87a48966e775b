/*
 * Sorts exceptions caught around game code: a `FatalError` halts the stage, and the rest become
 * one line in the error log.
 */
#include "engine/scene/guard.h"

#include "engine/platform/assets.h"
#include "engine/platform/log.h"
#include "engine/scene/component.h"
#include "engine/scene/stage.h"

namespace engine {

void detail::ReportException(const Entity* culprit, const std::exception& error) {
  if (dynamic_cast<const FatalError*>(&error)) {
    // `Guard` calls this from inside its handler, so the exception can still be captured here.
    Stage::Current().Halt(std::current_exception());
    return;
  }
  // A component is logged under its owner's name; a null culprit fails both casts.
  const auto* component = dynamic_cast<const Component*>(culprit);
  const auto* object = component ? &component->Owner() : dynamic_cast<const Object*>(culprit);
  Log::Error("{}: {}", object ? object->Name() : "A listener", error.what());
}

}  // namespace engine
