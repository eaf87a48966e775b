#pragma once

/// The hero's size, as his figure is drawn and as his body meets the world. Everything that asks how wide or how
/// tall he is, or how much of the ground he is seen to cover, reads it here.
namespace game::stature {

/// Half his width across the shoulders, arms at his sides; his body is as wide.
inline constexpr float kHalfWidth = 0.8F;
inline constexpr float kWidth = 2 * kHalfWidth;

/// From his feet to his eyes: what rises above this can hide him from the camera.
inline constexpr float kHeadHeight = 2.6F;

/// From his feet to the top of his hat.
inline constexpr float kHeight = 4.0F;

/// The camera looks down along -x, so his figure hides the ground a way beyond his feet in -x. This far, his hat
/// is drawn over it: a marking that lies there is one that he is seen to stand on.
inline constexpr float kDrawnDepth = 3.2F;

/// Against what stands up from the ground, as a trunk does, his figure is drawn over it this far along -x.
inline constexpr float kTouchDepth = 2.4F;

}  // namespace game::stature
