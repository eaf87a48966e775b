/*
 * Puts together the clips of the bosses and the rules that choose among them by "state". Key times
 * are fractions of a pass, so a clip's length sets its speed without moving its events against its
 * poses. The events named in Mark are what the handlers in bosses.cpp listen for, and the object
 * names in the clips must match those of the figure, the cannon and the warning. MakeMoves builds
 * one set for gunners and one for the rest, and BossMoves shares them among all bosses.
 */
#include "content/templates/actors/boss_moves.h"

#include "content/art/figure.h"
#include "enemies/bosses/boss_base.h"

namespace content {
namespace {

using engine::Clip;
using engine::kOne;
using game::BossBase;

/// A few frames before the pass ends, so that the rules have chosen what comes next by then.
constexpr float kSkillEnds = 0.88F;

// The arm rises until 0.46 and comes down by kBlowLands, where the "Hit" mark sits, so the blow
// counts as the arm arrives. kBlowLands has to stay later than 0.46 to keep the keys in order.
Clip Blow() {
  return moves::Strike(1.5F)
      .Turn("torso", {{0, {}}, {0.3F, {-18, 28, 0}}, {0.46F, {-22, 32, 0}}, {moves::kBlowLands, {28, -20, 0}}})
      .Turn("right_arm",
            {{0, {-40, 0, 0}}, {0.3F, {-165, 0, 12}}, {0.46F, {-175, 0, 12}}, {moves::kBlowLands, {-25, -15, 0}}})
      .Mark(moves::kBlowLands, "Hit");
}

// With a pass of 2.1 seconds he leaves the ground at about 0.59 and lands at about 1.3. The
// height, the growing threat and the "JumpAttak" mark all end on kLands, so the disc is full just
// as the damage falls.
Clip Jump() {
  constexpr float kLeaves = 0.28F;
  constexpr float kTop = 0.52F;
  constexpr float kLands = 0.62F;
  const auto arm = [](float side) {
    return std::vector<Clip::Key>{{0, {}}, {kLeaves, {50, 0, 15 * side}}, {kTop, {-170, 0, 0}}, {kLands, {-45, 0, 0}}};
  };
  return Clip::Loop(2.1F)
      .Move("figure", {{kLeaves, {}}, {kTop, {0, 7, 0}}, {kLands, {}}})
      .Scale("figure", {{0, kOne},
                        {kLeaves, {1.15F, 0.75F, 1.15F}},
                        {0.38F, {0.92F, 1.12F, 0.92F}},
                        {0.6F, kOne},
                        {0.66F, {1.2F, 0.72F, 1.2F}},
                        {kSkillEnds, kOne}})
      .Turn("left_arm", arm(-1))
      .Turn("right_arm", arm(1))
      .Scale("threat", {{0, {0, 1, 0}}, {kLands, kOne}}, Clip::Pace::kLinear)
      .Mark(0.02F, "Crouch")
      .Mark(kLands, "JumpAttak");
}

Clip Shot() {
  constexpr float kFires = 0.6F;
  // The cannon swells until kFires, 0.6 * 1.3 = 0.78 seconds in, then snaps back. The charge
  // effect in bosses.cpp is timed to the gap between "Aim" and "Shoot".
  return Clip::Loop(1.3F)
      .Turn("torso", {{0, {}}, {kFires, {10, -12, 0}}, {0.68F, {-16, 10, 0}}})
      .Scale("cannon", {{0.1F, kOne}, {kFires, {1.5F, 1.5F, 0.85F}}, {0.66F, {0.9F, 0.9F, 1.15F}}, {0.8F, kOne}})
      .Hold("left_arm", {-20, 0, -35})
      .Hold("left_leg", {-14, 0, -6})
      .Hold("right_leg", {14, 0, 6})
      .Mark(0.04F, "Aim")
      .Mark(kFires, "Shoot");
}

Clip Volley() {
  constexpr float kThrows = 0.55F;
  // `side` is -1 for the left arm and 1 for the right, and flips the turns that have to mirror
  // each other.
  const auto arm = [](float side) {
    return std::vector<Clip::Key>{
        {0, {}}, {0.42F, {-30, -50 * side, 0}}, {kThrows, {0, 0, 155 * side}}, {0.8F, {0, 0, 145 * side}}};
  };
  return Clip::Loop(2.2F)
      .Turn("torso", {{0, {}}, {0.42F, {30, 0, 0}}, {kThrows, {-18, 0, 0}}})
      .Scale("head", {{0, kOne}, {0.5F, Vec3(1.35F)}, {0.6F, kOne}})
      .Turn("left_arm", arm(-1))
      .Turn("right_arm", arm(1))
      .Mark(0.02F, "Kindle")
      .Mark(kThrows, "MasUpShoot");
}

Clip Stride() { return moves::Run(0.95F).Turn("right_arm", {{0, {-50, 0, 14}}, {0.5F, {-20, 0, 14}}}); }

engine::Repertoire MakeMoves(bool gunner) {
  // Adds the closing event to the four skills alone. Running and idling have no end to report.
  const auto skill = [](Clip clip) { return clip.Mark(kSkillEnds, "FinishBit"); };
  const engine::Playback whole{.whole = true};
  engine::Repertoire repertoire;
  repertoire.When("state", BossBase::kRunning, Stride())
      .When("state", BossBase::kOneHand, skill(Blow()), whole)
      .When("state", BossBase::kJump, skill(Jump()), whole)
      .When("state", BossBase::kShot, skill(Shot()), whole)
      .When("state", BossBase::kVolley, skill(Volley()), whole)
      .Otherwise(moves::Idle());
  // The second layer holds the gunner's right arm level over whatever the first one plays. Its
  // entry for kOneHand is empty, so that the swing of the blow still shows.
  if (gunner)
    repertoire.NextLayer()
        .When("state", BossBase::kOneHand, {})
        .Otherwise(Clip::Loop(1).Hold("right_arm", {-75, 0, 0}));
  return repertoire;
}

}  // namespace

engine::SharedRepertoire BossMoves(bool gunner) {
  // Built on the first call, with the gunner's set at index 1.
  static const std::array<engine::SharedRepertoire, 2> both{MakeMoves(false), MakeMoves(true)};
  return both[gunner ? 1 : 0];
}

}  // namespace content
