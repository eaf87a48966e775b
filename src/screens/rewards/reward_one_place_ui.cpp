/*
 * Shows the first reward of a chest as one picture with a number. Closing starts the end of the
 * game that matches a win or lose state; in another state it only hides the form.
 */
#include "screens/rewards/reward_one_place_ui.h"

#include "core/game/states.h"
#include "engine/ui/image.h"
#include "engine/ui/text.h"
#include "screens/rewards/reward_chest.h"

namespace game {

void RewardOnePlaceUI::ShowReward(const RewardChest& chest) {
  // The chest must hold at least one card, as `at` throws on an empty list.
  const RewardType first = chest.Rewarded.at(0);
  if (first == RewardType::Gold || first == RewardType::Diamonds) {
    const bool is_gold = first == RewardType::Gold;
    reward->sprite = icons.at(is_gold ? 0 : 1);
    count->SetNumber(is_gold ? chest.Gold : chest.Diamonds);
  }
  Show();
}

void RewardOnePlaceUI::ClosePanel() {
  if (State::Is<WinState>()) {
    EndOfGame::StartWith(LevelResult::Win);
  } else if (State::Is<LoseState>()) {
    EndOfGame::StartWith(LevelResult::Lose);
  }
  Hide();
}

}  // namespace game
