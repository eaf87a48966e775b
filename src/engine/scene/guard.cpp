#include "engine/scene/guard.h"

#include "engine/platform/log.h"
#include "engine/scene/component.h"

namespace engine {

void detail::ReportException(const Entity* culprit, const std::exception& error) {
  const auto* component = dynamic_cast<const Component*>(culprit);
  const auto* object = component ? &component->Owner() : dynamic_cast<const Object*>(culprit);
  Log::Error("{}: {}", object ? object->Name() : "A listener", error.what());
}

}  // namespace engine
