#pragma once

#include <functional>
#include "services/shop/products.h"

namespace game {

/// Where offers are paid for.
class Store {
 public:
  virtual ~Store() = default;

  /// Calls back if and when the offer is taken.
  virtual void Offer(const Product& product, std::function<void(const Purchase&)> on_taken) = 0;
};

/// Takes every offer at once, at its listed price. Nothing is charged.
class LocalStore : public Store {
 public:
  void Offer(const Product& product, std::function<void(const Purchase&)> on_taken) override {
    on_taken({std::string(product.id), "USD", product.dollars});
  }
};

}  // namespace game
