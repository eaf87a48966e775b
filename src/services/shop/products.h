#pragma once

#include <array>
#include <string>
#include <string_view>

namespace game {

/// An offer of the store.
struct Product {
  std::string_view id;
  float dollars = 0;
  int diamonds = 0;
};

namespace products {

inline constexpr Product remove_ads{"com.ferrowick.remove_ads", 4.99F};
inline constexpr Product buy_30_diamonds{"com.ferrowick.buy_30_diamonds", 0.49F, 30};
inline constexpr Product buy_150_diamonds{"com.ferrowick.buy_150_diamonds", 2.99F, 150};
inline constexpr Product buy_300_diamonds{"com.ferrowick.buy_300_diamonds", 4.99F, 300};
inline constexpr Product buy_900_diamonds{"com.ferrowick.buy_900_diamonds", 9.99F, 900};
inline constexpr Product buy_3000_diamonds{"com.ferrowick.buy_3000_diamonds", 19.99F, 3000};

inline constexpr std::array kAll{remove_ads,       buy_30_diamonds,  buy_150_diamonds,
                                 buy_300_diamonds, buy_900_diamonds, buy_3000_diamonds};

/// Null for an identifier that is not ours.
constexpr const Product* Find(std::string_view id) {
  for (const Product& product : kAll) {
    if (product.id == id) return &product;
  }
  return nullptr;
}

}  // namespace products

/// An offer that was taken, at the store's own price.
struct Purchase {
  std::string id;
  std::string currency;
  float price = 0;
};

}  // namespace game
