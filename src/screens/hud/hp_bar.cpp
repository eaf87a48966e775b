#include "screens/hud/hp_bar.h"

#include "engine/ui/image.h"

namespace game {

void HpBar::SetDamag(float f) { fill->fill = f; }

}  // namespace game
