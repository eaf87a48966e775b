#pragma once

namespace engine {
class Text;
}  // namespace engine

namespace game {

/// Writes what the player holds of the five resources that the shop and the exchange trade in.
void ShowStock(engine::Text& money, engine::Text& dinamit, engine::Text& gear, engine::Text& board, engine::Text& food);

}  // namespace game
