/*
 * Looks up a thing's child named "pad", or falls back to its owner.
 */
#include "content/templates/base/site.h"

#include "engine/scene/component.h"

namespace content {

engine::Object& PadOf(const engine::Component& thing) {
  engine::Object* pad = thing.Owner().Find("pad");
  return pad ? *pad : thing.Owner();
}

}  // namespace content
