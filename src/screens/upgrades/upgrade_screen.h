#pragma once

#include <array>
#include <span>
#include <string_view>
#include "core/forms/ui_form.h"
#include "core/save/stored_value.h"

namespace engine {
class Button;
class Text;
}  // namespace engine

namespace game {

struct GameData;
struct UpdutesPrice;

/// A saved level, in a cell or in a plain member of a record.
class SavedLevel {
 public:
  SavedLevel(StoredValue<int>& cell) : cell_(&cell) {}
  SavedLevel(int& plain) : plain_(&plain) {}

  int Value() const { return cell_ ? cell_->Value() : *plain_; }
  void Raise() const;

 private:
  StoredValue<int>* cell_ = nullptr;
  int* plain_ = nullptr;
};

/// One upgrade as it stands now: where it is shown, what it costs and what it gives.
struct UpgradeRow {
  struct View {
    engine::Ref<engine::Text> price;
    engine::Ref<engine::Text> level;
    engine::Ref<engine::Text> bonus;
    engine::Ref<engine::Object> price_panel;
    engine::Ref<engine::Button> button;  // Empty for a row whose button is never switched off.
  };

  View view;
  std::span<const int> prices;  // One for each level on sale.
  StoredValue<int>& currency;
  SavedLevel level;
  float step = 0;
  float* bonus_percent = nullptr;  // Grows by `step` with each level.
  std::string_view report_name;    // Empty for no upgrade event.
  bool opens_shop = false;         // When the currency is short.
  std::string_view unit = "%";
  bool hides_bonus_at_max = false;

  bool IsAtMax() const { return level.Value() >= std::ssize(prices); }

  /// A row at its maximum reads its last price.
  int Price() const;
  bool IsAffordable(int held) const { return held >= Price(); }
};

/// A walk-in screen that sells levels of two upgrades. While it is shown its buttons follow what the player holds: a
/// row that sends him to the shop when he is short stays pressable, any other is greyed out until he can pay.
class UpgradeScreen : public UIForm {
 public:
  virtual std::array<UpgradeRow, 2> Rows() = 0;

 protected:
  /// With a placement, leaving after a purchase requests that interstitial.
  explicit UpgradeScreen(std::string_view placement = {}) : placement_(placement) {}

  virtual void RefreshButtons() {}

  /// Takes the price, raises the level and saves. True when the caller has a purchase to apply.
  bool Buy(const UpgradeRow& row);

  void ShowInternal() override;
  void HideInternal() override;

  static GameData& Game();
  static const UpdutesPrice& Prices();

  /// Switches the row's button by whether `held` pays for it, and returns that.
  static bool EnableIfAffordable(const UpgradeRow& row, int held);

  /// Sets the marker over the level's weapon shop, if it has one.
  static void MarkWeaponShop(bool can_buy);

  /// The shop is not called up before the player has met the weapon inventory.
  static bool IsShopIntroduced();

 private:
  void Refresh();
  void FollowCurrencies(bool follow);
  void CurrencyChanged(int /*held*/) { Refresh(); }

  std::string_view placement_;
  bool ads = false;  // Something was bought on this visit.
};

}  // namespace game
