/*
 * Gives testers a long press that hides the interface, and handlers that raise the level or fill
 * the stocks in the save.
 */
#include "screens/hud/debug_aids.h"

#include "core/save/sls.h"
#include "engine/scene/clock.h"
#include "screens/hud/menu_ui.h"

namespace game {

namespace {

constexpr std::chrono::seconds kHoldToHide{3};
constexpr int kPlentyOfStock = 50000;
constexpr int kPlentyOfDiamonds = 5000;

}  // namespace

void HideUI::WhenPressed(const engine::PointerEvent& /*event*/) {
  pressing = true;
  time = engine::Clock::Wall();
}

void HideUI::EachFrame() {
  if (!pressing || engine::Clock::Wall() - time < kHoldToHide) return;
  // Ending the press here makes one hold fire once, not on each frame after the third second.
  pressing = false;
  MenuUI::Instance->HideUI();
}

void PlusLevel::Plus() { SLS::Data().Game.Level.Add(1); }

void PlusLevel::GivMoney() {
  GameData& game = SLS::Data().Game;
  // The amounts replace what is held and are not added to it, so a larger stock shrinks to this.
  for (auto* stock : {&game.Coins, &game.Board, &game.Gear, &game.Food, &game.Dinamit}) stock->Set(kPlentyOfStock);
  game.Diamond.Set(kPlentyOfDiamonds);
}

}  // namespace game
