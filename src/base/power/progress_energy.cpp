/*
 * Passes generator events on to the running level's power groups and animates the bar when a
 * generator is wrecked or repaired. Loading and building touch the groups alone; wrecking and
 * repairing switch the group first and then swell the form. The label's original text is kept at
 * init, because the end of a swell writes the level number after it.
 */
#include "base/power/progress_energy.h"

#include <fmt/core.h>

#include "base/power/building_new_build.h"
#include "core/forms/ui_form.h"
#include "core/level/game_scene.h"
#include "core/routines/routine_template.h"
#include "engine/ui/image.h"
#include "engine/ui/text.h"

namespace game {
namespace {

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
  Swell(0);
}

void ProgressEnergy::Repair(int /*energy*/, int index) {
  Groups().Show(index, false);
  Swell(1);
}

void ProgressEnergy::Swell(float target) {
  // Without the fill image the label is not refreshed either.
  if (!fill) return;
  const float start = fill->fill;
  // Half way down from a full bar the fill is 0.5 and the scale 1.1; the end callback snaps the
  // scale from 1.5 back to 1.
  const auto show = [this, start, target](float done) {
    fill->fill = engine::Lerp(start, target, done);
    Owner().SetLocalScale(engine::Lerp(kFirstScale, kLastScale, done));
  };
  const auto end = [this] {
    Owner().SetLocalScale(1);
    if (levelText) levelText->text = fmt::format("{} {}", baseText, CurLevel);
  };
  RoutineTemplate::LerpRoutine(*this, kSwellSeconds, show, end, {.realTime = true});
}

}  // namespace game
