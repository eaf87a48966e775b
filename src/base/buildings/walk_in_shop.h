#pragma once

#include <string_view>

#include "base/buildings/building.h"

namespace game {

class UIForm;

/// A building that opens a screen for the hero who walks in, as long as it has power. Its `WalkInPad` shuts the
/// screen, however it was opened.
class WalkInShop : public Building {
 public:
  void Open();
  /// What it does as he walks off, beside the shutting of its screen.
  virtual void Leave() const {}

 protected:
  struct Kind {
    std::string_view unlock_type;  // Empty when its completion is not reported.
    std::string_view unlock_name;
    Preset preset = Preset::kIgnored;
    bool advert = true;  // On completion.
  };

  explicit WalkInShop(const Kind& kind) : kind_(kind) {}

  virtual UIForm& Screen() const = 0;
  void WhenStarted() override { Load(kind_.preset); }
  void Complete() override;

 private:
  void SetPowered(bool powered) override;

  Kind kind_;
};

class HealShop final : public WalkInShop {
 public:
  HealShop() : WalkInShop({"heal_shop", "heal_shop", Preset::kKept}) {}

 private:
  UIForm& Screen() const override;
};

class UpduteDoorBuilding final : public WalkInShop {
 public:
  UpduteDoorBuilding() : WalkInShop({"door_updute", "door_shop"}) {}

 private:
  UIForm& Screen() const override;
};

class UpduteTowerBuilding final : public WalkInShop {
 public:
  UpduteTowerBuilding() : WalkInShop({"tower_updute", "tower_shop"}) {}

  void Leave() const override;

 private:
  UIForm& Screen() const override;
};

class FriendUpduteBuilding final : public WalkInShop {
 public:
  FriendUpduteBuilding() : WalkInShop({"friend_updute", "friend_shop"}) {}

 private:
  UIForm& Screen() const override;
};

class Recruting final : public WalkInShop {
 public:
  Recruting() : WalkInShop(Kind{}) {}

 private:
  UIForm& Screen() const override;
};

class WeaponShop final : public WalkInShop {
 public:
  engine::Ref<engine::Object> alarm;  // Says that something is affordable.

  WeaponShop() : WalkInShop({"weapon_shop", "weapon_shop", Preset::kKept, false}) {}

  void CanBuy() const;
  void NotBuy() const;

 private:
  UIForm& Screen() const override;
  void WhenStarted() override;
  void Complete() override;
};

}  // namespace game
