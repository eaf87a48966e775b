/*
 * Holds what the enemies share when hurt: the loss of health, the slowdown by traps and the
 * switching of the animation. `TakeHit` only does the sums; deciding on death is left to the
 * caller.
 */
#include "enemies/kinds/farm_monster.h"

#include <algorithm>
#include <cmath>
#include <limits>
#include <optional>
#include <utility>

#include "core/helpers/showing.h"
#include "enemies/traps/trap.h"
#include "enemies/traps/trap_type.h"
#include "engine/navigation/agent.h"

namespace game {
namespace {

constexpr int kTrapSlowdown = 4;
constexpr float kShredderFactor = 0.25F;

}  // namespace

void FarmMonster::TakeHit(float damag, game::Trap* trap) {
  Trap = trap;
  if (trap && Agent) {
    if (const auto speed = SpeedIn(trap->CurTupe)) Agent->SetSpeed(*speed);
  }
  // The dead go on taking hits.
  using Limits = std::numeric_limits<int>;
  // Fractions are dropped, so 2.9 takes off 2 and 0.9 nothing. The sum is done in double and
  // clamped, because a huge hit would otherwise overflow the int.
  CurHp = static_cast<int>(std::clamp<double>(CurHp - std::trunc(double{damag}), Limits::min(), Limits::max()));
}

// From a base speed of 8, a shredder leaves 2 and a trap that slows by the flat amount leaves 4.
std::optional<float> FarmMonster::SpeedIn(TrapType type) const {
  if (type == TrapType::Shreder) return static_cast<float>(BaseSpeed) * kShredderFactor;
  return SpeedWithFlatSlowdown(type);
}

std::optional<float> FarmMonster::SpeedWithFlatSlowdown(TrapType type) const {
  if (type == TrapType::Saw || type == TrapType::Tesla) return std::nullopt;
  return static_cast<float>(BaseSpeed - kTrapSlowdown);
}

void FarmMonster::SetMotion(int motion) {
  // The states call this every step; the animator hears only of a change.
  if (std::exchange(motion_, motion) != motion) ShowState(Animator, motion);
}

}  // namespace game
