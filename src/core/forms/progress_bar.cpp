/*
 * Fills a bar and its label from a fraction, with variants that face the camera or start empty
 * whenever they are shown.
 */
#include "core/forms/progress_bar.h"

#include "core/forms/text_format.h"
#include "engine/graphics/camera.h"
#include "engine/ui/image.h"
#include "engine/ui/text.h"

namespace game {

void ProgressBar::SetProgress(float progress, float max) {
  if (hideEmpty) {
    if (progress > 0) {
      Show();
    } else {
      Hide();
    }
  }
  bar->fill = progress;
  // The fraction stays a fraction here: 0.25 of 40 passes 0.25, 10, 40 and 30 to the format.
  if (text) text->text = FormatNumbers(format, {progress, progress * max, max, max - progress * max});
}

void WorldProgresBar::InitInternal() {
  Reset();
  if (const engine::Camera* camera = engine::Camera::Main()) target = camera->Owner();
}

void WorldProgresBar::EachLateFrame() {
  if (target) Owner().SetRotation(engine::LookRotation(target->Forward(), target->Up()));
}

void StageDemoForm::ShowInternal() {
  UIForm::ShowInternal();
  ProgressBar->Reset();
}

}  // namespace game
