#include "base/buildings/payment.h"

#include "base/pickups/coin.h"
#include "core/save/sls.h"
#include "core/save/stored_value.h"
#include "player/hero/player.h"

namespace game {

int PaymentChunk(int need, int stock) {
  for (const int chunk : {20, 10}) {
    if (need > chunk && stock >= chunk) return chunk;
  }
  return stock > 0 ? 1 : 0;
}

engine::Routine PayBoards(engine::Ref<Player> payer, engine::Template<Coin> token, engine::Ref<engine::Object> point,
                          BoardOrder order) {
  StoredValue<int>& stock = SLS::Data().Game.Board;
  while (order.open()) {
    if (payer->StandsStill()) {
      const int chunk = PaymentChunk(order.missing(), stock.Value());
      if (chunk == 0) co_return;
      stock.Add(-chunk);
      ThrowToken(token, payer->Position(), *point);
      order.receive(chunk);
    }
    co_await engine::Seconds{kPaymentInterval};
  }
}

}  // namespace game
