/*
 * Advances a clip by the seconds of a frame, lays it on the rig, poses the limbs and then raises
 * the events passed.
 */
#include "engine/animation/clip_player.h"

#include "engine/animation/rig.h"

namespace engine {

void ClipPlayer::Play() {
  if (!std::exchange(playing_, true)) passes_ = 0;
}

void ClipPlayer::WhenEnabled() {
  Animated::WhenEnabled();
  if (play_on_enable_) Play();
}

void ClipPlayer::Advance(float seconds) {
  if (!playing_ || !clip_) return;
  const float from = passes_;
  float to = from + seconds * std::max(0.0F, speed) / clip_->Seconds();
  if (!clip_->Loops()) to = std::min(to, 1.0F);
  passes_ = clip_->Loops() ? to - std::floor(to) : to;
  playing_ = passes_ < 1;
  Limbs().Lay(*clip_, passes_);
  Limbs().Pose(seconds);
  // Takes the end unwrapped, 1.2 rather than 0.2, so that it does not fall behind the start.
  RaiseEvents(*clip_, from, to);
}

}  // namespace engine
