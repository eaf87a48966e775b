/*
 * Moves a payment from a saved stock into an order, chunk by chunk, as a routine that spreads over
 * many frames. Each pass asks the order what is missing, takes a chunk from the stock, throws a
 * token and then hands the chunk over.
 */
#include "base/buildings/payment.h"

#include "base/pickups/coin.h"
#include "core/save/sls.h"
#include "core/save/stored_value.h"
#include "player/hero/player.h"

namespace game {

int PaymentChunk(int need, int stock) {
  // With 25 missing and 30 in stock the chunks are 20 and then five of 1. The comparison with
  // `need` is strict, so an exact 20 goes as 10 and then ten of 1.
  for (const int chunk : {20, 10}) {
    if (need > chunk && stock >= chunk) return chunk;
  }
  return stock > 0 ? 1 : 0;
}

engine::Routine Pay(engine::Ref<Player> payer, Purse purse, PaymentOrder order) {
  while (order.open()) {
    if (payer->StandsStill()) {
      const int chunk = purse.stock ? PaymentChunk(order.missing(), purse.stock->Value()) : 0;
      // A null or empty stock ends the routine, so paying on takes a new call.
      if (chunk == 0) co_return;
      purse.stock->Add(-chunk);
      ThrowToken(purse.token, purse.thrower->Position(), purse.landing());
      order.receive(chunk);
    }
    co_await engine::Seconds{kPaymentInterval};
  }
}

engine::Routine PayBoards(engine::Ref<Player> payer, engine::Template<Coin> token, engine::Ref<engine::Object> point,
                          PaymentOrder order) {
  return Pay(payer,
             {.stock = &SLS::Data().Game.Board,
              .token = std::move(token),
              .thrower = payer->Owner(),
              .landing = [point]() -> engine::Object& { return *point; }},
             std::move(order));
}

}  // namespace game
