#include "screens/tutorial/lifts_over_signs.h"

#include <algorithm>

#include "engine/ui/canvas.h"

namespace game {
namespace {

constexpr float kBeside = 2;
constexpr float kSignTall = 3.4F;  // A box's amounts stand this far over the foot of its sign.
constexpr float kGap = 0.6F;

}  // namespace

void LiftsOverSigns::EachLateFrame() {
  const engine::Vec3 place = place_->Position();
  float top = 0;
  for (const engine::WorldCanvas* sign : engine::WorldCanvas::AllLive()) {
    const engine::Vec3 at = sign->Position();
    if (&sign->Owner() == arrow_.Get() || engine::Length(engine::Flat(at - place)) > kBeside) continue;
    top = std::max(top, at.y - place.y + kSignTall);
  }
  Owner().SetLocalPosition({0, std::max(0.0F, top + kGap - rest_), 0});
}

}  // namespace game
