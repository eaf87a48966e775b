#pragma once

#include "engine/math/color.h"
#include "engine/scene/component.h"

namespace engine {

/// What an element shows inside its `UiRect`. A graphic that is switched off is not drawn; its children still are.
class Graphic : public Component {
 public:
  Color color;

 protected:
  Graphic() = default;
};

}  // namespace engine
