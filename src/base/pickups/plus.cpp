/*
 * Shows a gain as a label that rises and turns to the level's camera as it goes. The lifetime is
 * set when the component starts. The rising loop has no end of its own and relies on that removal.
 */
#include "base/pickups/plus.h"

#include <fmt/core.h>
#include <string_view>

#include "core/camera/look_to_camera.h"
#include "engine/scene/clock.h"
#include "engine/ui/text.h"

namespace game {
namespace {

using engine::Clock;
using engine::Object;
using engine::Ref;
using engine::Routine;
using engine::Vec3;

constexpr float kRise = 10;
constexpr float kLifePerSpeed = 0.1F;

}  // namespace

void Plus::WhenStarted() { Owner().Destroy(speed * kLifePerSpeed); }

void Plus::StartMove(std::string_view s, bool /*active*/) {
  text->text = fmt::format("+{}", s);
  StartRoutine(Up());
}

void Plus::Center() const { Owner().SetPosition({Position().x, Position().y, 0}); }

Routine Plus::Up() {
  const Vec3 start = Position();
  for (;;) {
    // Moves a share of the remaining way, so the rise slows down: at speed 1 and 0.02 seconds a
    // frame it is a fiftieth.
    Owner().SetPosition(engine::Lerp(Position(), start + Owner().Up() * (offset + kRise), Clock::Delta() / speed));
    if (const Ref<Object> camera = LevelCamera()) Owner().LookAt(camera->Position());
    co_await engine::NextFrame{};
  }
}

}  // namespace game
