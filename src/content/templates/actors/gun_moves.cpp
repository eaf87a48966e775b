/*
 * Poses the torso and arms for firing and carrying, with one set of keys for a gun in one hand and
 * another for two.
 */
#include "content/templates/actors/gun_moves.h"

namespace content::moves {

using engine::Clip;
using engine::Vec3;

Clip Shoot(float seconds, bool two_handed) {
  constexpr float kShot = 0.3F;
  constexpr float kRecoil = 0.45F;
  // On aim when the shot leaves at 0.3, thrown back by 0.45, and settled by the end of the pass.
  // The pistol arm goes from -90 to -114 and back.
  const auto kick = [](Vec3 aim, Vec3 by) {
    return std::vector<Clip::Key>{{kShot, aim}, {kRecoil, aim + by}, {1, aim}};
  };
  Clip clip = Clip::Loop(seconds).Mark(kShot, "FinishHit").Hold("head", {-6, 0, 0});
  if (!two_handed) {
    return clip.Turn("torso", kick({0, -18, 0}, {-3, 5, 0})).Turn("right_arm", kick({-90, 16, 0}, {-24, 0, 0}));
  }
  return clip.Turn("torso", kick({0, 10, 0}, {-6, 0, 0}))
      .Turn("right_arm", kick({-90, -14, 0}, {-3, 0, 0}))
      .Move("right_arm", kick({0, 0, -0.3F}, {0, 0, -0.25F}))
      .Turn("left_arm", kick({-86, 42, 0}, {-3, 4, 0}));
}

Clip Carry(bool two_handed) {
  // A slow nod of 7 degrees, given to both arms alike so that they stay together on the gun.
  const auto sway = [](Vec3 pose) { return std::vector<Clip::Key>{{0, pose}, {0.5F, pose + Vec3(7, 0, 0)}}; };
  if (!two_handed) return Clip::Loop(0.5F).Turn("right_arm", sway({-68, 4, 0}));
  return Clip::Loop(0.5F).Turn("right_arm", sway({-72, -32, 0})).Turn("left_arm", sway({-70, 22, 0}));
}

}  // namespace content::moves
