#pragma once

#include "engine/graphics/sprite.h"
#include "engine/scene/component.h"
#include "services/shop/products.h"

namespace game {

/// Grants the goods of the store's offers.
class InAppPurchase : public engine::Component {
 public:
  engine::Sprite purchaseDiamond;

  /// The removal of adverts was asked for in the shop, so it counts as a payment.
  bool pushTheButton = false;

  /// Asks the store for the offer, and grants it once it is taken.
  void TakeOffer(const Product& product);
  void GrantProduct(const Purchase& purchase);

  void Buy_30_diamonds() { GrantDiamonds(products::buy_30_diamonds); }
  void Buy_150_diamonds() { GrantDiamonds(products::buy_150_diamonds); }
  void Buy_300_diamonds() { GrantDiamonds(products::buy_300_diamonds); }
  void Buy_900_diamonds() { GrantDiamonds(products::buy_900_diamonds); }
  void Buy_3000_diamonds() { GrantDiamonds(products::buy_3000_diamonds); }

 private:
  void GrantDiamonds(const Product& pack);
};

/// Hands out shop diamonds, for a scene to bind.
class GetDiamond : public engine::Component {
 public:
  void Get();
};

}  // namespace game
