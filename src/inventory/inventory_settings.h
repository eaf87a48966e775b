#pragma once

#include <string>
#include <vector>

#include "engine/graphics/sprite.h"

namespace engine {
class JsonFields;
}

namespace game {

enum class ItemType { Dymanit, DymanitPart, Weapon, WeaponPart, Other };
enum class ItemSubType { None, Gray, Red, Sword, Axe, HealthPotion, Coin };

inline constexpr int kNoItem = -1;

/// A column and a row.
struct Cell {
  int x = 0;
  int y = 0;

  auto operator<=>(const Cell&) const = default;
  std::string ToString() const;
  void Describe(engine::JsonFields& field);
};

/// An index into the settings' items.
struct InventoryItemId {
  int Id = 0;

  void Describe(engine::JsonFields& field);
};

struct ItemSettings {
  std::string Name;
  game::ItemType ItemType = game::ItemType::Other;
  game::ItemSubType ItemSubType = game::ItemSubType::None;
  int Grade = 0;
  int MaxStackCount = 1;

  /// The asset names the picture; whoever builds the scene looks it up.
  std::string icon_name;
  engine::Sprite Icon;

  std::string ToString() const;
  void Describe(engine::JsonFields& field);
};

/// A place outside the grid that is never empty.
struct SpecialSlot {
  std::string Name;
  InventoryItemId DefaultItem;

  void Describe(engine::JsonFields& field);
};

struct MergeRecipe {
  InventoryItemId Item1;
  InventoryItemId Item2;
  InventoryItemId Result;

  /// In either order.
  bool CheckItems(int a, int b) const;
  void Describe(engine::JsonFields& field);
};

struct InventorySettings {
  /// Reads `assets/InventorySettings.json`. Throws `engine::FatalError` when it is malformed or names an unknown item.
  static InventorySettings Load();

  Cell InventorySize{4, 6};
  engine::Vec2 InventorySpasing{2, 2};
  Cell InventoryCellSize{220, 220};
  std::vector<ItemSettings> Items;
  std::vector<SpecialSlot> SpecialSlots;
  std::vector<InventoryItemId> SellItems;  // What a random purchase draws from.
  std::vector<MergeRecipe> Recipes;

  /// The first item that matches in all three, or `kNoItem`.
  int FindItem(ItemType type, ItemSubType subType, int grade) const;
  void CheckData() const {}
  void Describe(engine::JsonFields& field);
};

}  // namespace game
