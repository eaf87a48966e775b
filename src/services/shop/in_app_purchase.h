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
};

/// Hands out shop diamonds, for a scene to bind.
class GetDiamond : public engine::Component {
 public:
  void Get();
};

}  // namespace game
