#pragma once

#include <functional>

#include "engine/scene/component.h"
#include "engine/scene/template.h"

namespace game {

class Coin;
class Player;
template <class T>
class StoredValue;

/// The wait between two chunks of a payment, in effect a frame.
inline constexpr float kPaymentInterval = 0.01F;

/// The next instalment toward `need` out of `stock`: 20, 10 or 1, so that it never overshoots; 0 with an empty stock.
int PaymentChunk(int need, int stock);

/// What a payment goes to.
struct PaymentOrder {
  std::function<bool()> open;        // Whether it still takes payment.
  std::function<int()> missing;      // How much it lacks.
  std::function<void(int)> receive;  // Hands it a chunk.
};

/// What a payment is made from, and how each chunk flies.
struct Purse {
  StoredValue<int>* stock = nullptr;         // Null for a kind that nobody keeps: nothing is paid.
  engine::Template<Coin> token;              // Empty for a kind that is paid without one.
  engine::Ref<engine::Object> thrower;       // Where each token starts.
  std::function<engine::Object&()> landing;  // Where each token goes.
};

/// Pays out of the purse into the order while it is open: each time the hero stands still, one chunk toward what is
/// missing, with a token thrown. Ends when the hero stands still with the stock empty.
engine::Routine Pay(engine::Ref<Player> payer, Purse purse, PaymentOrder order);

/// The same out of the saved boards, with each token thrown from the payer at `point`.
engine::Routine PayBoards(engine::Ref<Player> payer, engine::Template<Coin> token, engine::Ref<engine::Object> point,
                          PaymentOrder order);

}  // namespace game
