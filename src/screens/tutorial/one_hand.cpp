/*
 * Keeps a list of the live hands and, late in each frame, leaves opaque only a hand that no other
 * active one outranks.
 */
#include "screens/tutorial/one_hand.h"

#include <algorithm>
#include <vector>

#include "engine/ui/ui_rect.h"

namespace game {
namespace {

std::vector<OneHand*>& Hands() {
  static std::vector<OneHand*> hands;
  return hands;
}

}  // namespace

void OneHand::WhenCreated() { Hands().push_back(this); }

void OneHand::WhenDestroyed() { std::erase(Hands(), this); }

bool OneHand::Outranked() const {
  const auto outranks = [this](const OneHand* other) {
    if (other == this || !other->IsActive()) return false;
    if (yields_ != other->yields_) return yields_;
    // A stamp of 0 means the other is up but has not had its late frame yet, so it counts as
    // newer. Of stamps 3 and 5, 3 is hidden.
    return other->shown_at_ == 0 || other->shown_at_ > shown_at_;
  };
  return std::ranges::any_of(Hands(), outranks);
}

void OneHand::EachLateFrame() {
  static std::uint64_t comings = 0;
  if (shown_at_ == 0) shown_at_ = ++comings;
  Sibling<engine::UiRect>()->opacity = Outranked() ? 0 : 1;
}

}  // namespace game
