#pragma once

#include <functional>

#include "engine/scene/component.h"
#include "engine/scene/template.h"

namespace game {

class Coin;
class Player;

/// The wait between two chunks of a payment, in effect a frame.
inline constexpr float kPaymentInterval = 0.01F;

/// The next instalment toward `need` out of `stock`: 20, 10 or 1, so that it never overshoots; 0 with an empty stock.
int PaymentChunk(int need, int stock);

/// What a payment in boards goes to.
struct BoardOrder {
  std::function<bool()> open;        // Whether it still takes boards.
  std::function<int()> missing;      // How many it lacks.
  std::function<void(int)> receive;  // Hands it a chunk.
};

/// Pays the saved boards into the order while it is open: each time the hero stands still, one chunk toward what is
/// missing, with its token thrown at `point`. Ends when the hero stands still with no boards left.
engine::Routine PayBoards(engine::Ref<Player> payer, engine::Template<Coin> token, engine::Ref<engine::Object> point,
                          BoardOrder order);

}  // namespace game
