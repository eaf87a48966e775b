/*
 * Describes the inventory's settings field by field to a JsonFields and checks the values
 * afterwards; a value that breaks a rule ends in a JsonError that names the key. Items are
 * referred to by their index in Items, so slots, sales and recipes can be checked only once that
 * list is filled.
 */
#include "inventory/inventory_settings.h"

#include <fmt/core.h>

#include <array>

#include "engine/platform/assets.h"

namespace game {
namespace {

// Both lists are indexed by the enum's value, so their order and length must follow ItemType and
// ItemSubType.
constexpr std::array kTypeNames{"Dymanit", "DymanitPart", "Weapon", "WeaponPart", "Other"};
constexpr std::array kSubTypeNames{"None", "Gray", "Red", "Sword", "Axe", "HealthPotion", "Coin"};

void Expect(bool holds, std::string_view key, std::string_view what) {
  if (!holds) throw engine::JsonError(fmt::format("{}: expected {}", key, what));
}

template <class Enum, class Names>
bool IsNamed(Enum value, const Names& names) {
  // The cast turns a negative value into a huge one, so one comparison guards both ends: of five
  // names, 0 to 4 pass, while 5 and -1 fail.
  return static_cast<std::size_t>(value) < names.size();
}

}  // namespace

std::string Cell::ToString() const { return fmt::format("({}, {})", x, y); }

void Cell::Describe(engine::JsonFields& field) {
  field("x", x);
  field("y", y);
}

void InventoryItemId::Describe(engine::JsonFields& field) { field("Id", Id); }

std::string ItemSettings::ToString() const {
  return fmt::format("{} {} {} {}", Name, kTypeNames.at(static_cast<std::size_t>(ItemType)),
                     kSubTypeNames.at(static_cast<std::size_t>(ItemSubType)), Grade);
}

void ItemSettings::Describe(engine::JsonFields& field) {
  field("Name", Name);
  field("ItemType", ItemType);
  field("ItemSubType", ItemSubType);
  field("Grade", Grade);
  field("MaxStackCount", MaxStackCount);
  field("Icon", icon_name);
  Expect(IsNamed(ItemType, kTypeNames) && IsNamed(ItemSubType, kSubTypeNames), Name, "a known type and subtype");
  // AddItem and Stack fill up to this limit, so 0 would leave a stack no room for even one item.
  Expect(MaxStackCount >= 1, Name, "a MaxStackCount of at least 1");
}

void SpecialSlot::Describe(engine::JsonFields& field) {
  field("Name", Name);
  field("DefaultItem", DefaultItem);
}

bool MergeRecipe::CheckItems(int a, int b) const {
  // Both items must be there: a recipe of 4 and 7 accepts (4, 7) and (7, 4), but not (4, 4).
  return (a == Item1.Id && b == Item2.Id) || (a == Item2.Id && b == Item1.Id);
}

void MergeRecipe::Describe(engine::JsonFields& field) {
  field("Item1", Item1);
  field("Item2", Item2);
  field("Result", Result);
}

InventorySettings InventorySettings::Load() { return engine::LoadAsset<InventorySettings>("InventorySettings"); }

int InventorySettings::FindItem(ItemType type, ItemSubType subType, int grade) const {
  const auto found = std::ranges::find_if(Items, [&](const ItemSettings& item) {
    return item.ItemType == type && item.ItemSubType == subType && item.Grade == grade;
  });
  // The position in Items is the item's id, so reordering the list changes what stored ids mean.
  return found == Items.end() ? kNoItem : static_cast<int>(found - Items.begin());
}

void InventorySettings::Describe(engine::JsonFields& field) {
  // Starts from the present values, so the default survives if the field leaves the array
  // untouched; the result is copied back below.
  std::array spacing{InventorySpasing.x, InventorySpasing.y};
  field("InventorySize", InventorySize);
  field("InventorySpasing", spacing);
  field("InventoryCellSize", InventoryCellSize);
  field("Items", Items);
  field("SpecialSlots", SpecialSlots);
  field("SellItems", SellItems);
  field("Recipes", Recipes);
  InventorySpasing = {spacing[0], spacing[1]};

  const auto expect_item = [&](InventoryItemId item, std::string_view key) {
    // With 8 items, 0 to 7 pass. kNoItem fails as well, so a special slot cannot go without a
    // default item.
    Expect(item.Id >= 0 && item.Id < std::ssize(Items), key, "the index of an item");
  };
  Expect(InventorySize.x >= 1 && InventorySize.y >= 1, "InventorySize", "at least one cell");
  for (const SpecialSlot& slot : SpecialSlots) expect_item(slot.DefaultItem, "SpecialSlots");
  for (const InventoryItemId item : SellItems) expect_item(item, "SellItems");
  for (const MergeRecipe& recipe : Recipes) {
    for (const InventoryItemId item : {recipe.Item1, recipe.Item2, recipe.Result}) expect_item(item, "Recipes");
  }
}

}  // namespace game
