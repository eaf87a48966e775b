#include "base/power/progress_energy.h"

#include <fmt/core.h>

#include "base/power/building_new_build.h"
#include "core/forms/ui_form.h"
#include "core/game/shortcuts.h"
#include "core/level/game_scene.h"
#include "engine/scene/clock.h"
#include "engine/ui/image.h"
#include "engine/ui/text.h"

namespace game {
namespace {

using engine::Clock;
using engine::Routine;

constexpr float kSwellSeconds = 3;
constexpr float kFirstScale = 0.7F;
constexpr float kLastScale = 1.5F;

const BuildingNewBuild& Groups() { return *RunningLevel()->BuildingNewBuild; }

}  // namespace

void ProgressEnergy::InitInternal() {
  UIForm::InitInternal();
  if (levelText) baseText = levelText->text;
}

void ProgressEnergy::FirstStart(int index, bool destroy) const { Groups().Show(index, destroy); }

void ProgressEnergy::Fill(int energy) const { Groups().Build(energy); }

void ProgressEnergy::MinusFill(int /*energy*/, int index) {
  Groups().Show(index, true);
  StartRoutine(Swell(0));
}

void ProgressEnergy::Repair(int /*energy*/, int index) {
  Groups().Show(index, false);
  StartRoutine(Swell(1));
}

Routine ProgressEnergy::Swell(float target) {
  if (!fill) co_return;
  const float start = fill->fill;
  for (float t = 0; t < 1; t += Clock::RealDelta() / kSwellSeconds) {
    fill->fill = engine::Lerp(start, target, t);
    Owner().SetLocalScale(engine::Lerp(kFirstScale, kLastScale, t));
    co_await engine::NextFrame{};
  }
  Owner().SetLocalScale(1);
  fill->fill = target;
  if (levelText) levelText->text = fmt::format("{} {}", baseText, CurLevel);
}

}  // namespace game
