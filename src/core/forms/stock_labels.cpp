/*
 * Writes five amounts from the saved game data into labels that the caller passes in, whichever
 * screen they belong to.
 */
#include "core/forms/stock_labels.h"

#include "core/save/sls.h"
#include "engine/ui/text.h"

namespace game {

void ShowStock(engine::Text& money, engine::Text& dinamit, engine::Text& gear, engine::Text& board,
               engine::Text& food) {
  const GameData& game = SLS::Data().Game;
  money.SetNumber(game.Coins.Value());
  dinamit.SetNumber(game.Dinamit.Value());
  gear.SetNumber(game.Gear.Value());
  board.SetNumber(game.Board.Value());
  food.SetNumber(game.Food.Value());
}

}  // namespace game
