/*
 * Holds the references through which game code reaches the screens and shared controls. Code goes
 * through the static instance or the free function, and both rely on the hub having been created.
 * The hub mostly just hands out references: the screens keep their own state and behaviour.
 */
#pragma once

#include "engine/scene/component.h"

namespace engine {
class Canvas;
}  // namespace engine

namespace game {

// Forward declarations are enough for the references below and keep the screens' headers out of
// this one. A source file that calls into a screen must include that screen's header itself.
class ActiveSplashUI;
class BoardQuestPanel;
class ChangeWeaponUI;
class CoinsForm;
class DalyReward;
class DinamitQuestPanel;
class DogUI;
class DoorUI;
class ElevatorUI;
class FermerCount;
class FermerIcon;
class FixAllDoor;
class FriendUpdute;
class GamePurchase;
class GearQuestPanel;
class GetAllMoney;
class GiftPanel;
class HealUI;
class InventoriUI;
class InventoryShowButton;
class LevelUI;
class LiftUI;
class LoseUI;
class LossNotice;
class MineSpavnerUI;
class PointersUI;
class ProgressEnergy;
class PurchaseChest;
class RecrutingUI;
class ResourceExchangeUI;
class RewardPresent;
class RewardedChestUI;
class SawMillUI;
class SawMillUISecond;
class SettingsUI;
class SlowMotionUI;
class StartBossButton;
class StartWaveButton;
class TrainProgressUI;
class TrainUI;
class TrapUpdute;
class TrolleyUI;
class TutorialBook;
class TutorialItem;
class UIForm;
class UpgradePanel;
class WaveCount;
class WeaponChestUI;
class WeaponShopUI;
class WoodQuestPanel;

/// The hub through which every screen is reached. It lives in the main scene, and so do they.
class MenuUI : public engine::Component {
 public:
  // Set when the first hub is created. Code that runs earlier finds it empty, and the callers in
  // these screens use it without a check.
  static inline engine::Ref<MenuUI> Instance;

  // The shell.
  engine::Ref<engine::Canvas> Canvas;
  engine::Ref<SettingsUI> settingsUI;
  // Held as a plain form, so callers can show, hide and initialise it but reach nothing specific
  // to it.
  engine::Ref<UIForm> aboutUI;
  engine::Ref<LevelUI> levelUI;
  // Whether it is active matters beyond the bar: elements drawn with it follow that state, and the
  // world signs fade at the top corners only while it is up.
  engine::Ref<CoinsForm> coinsUI;
  // Where a member carries the name of its type, the type is qualified with the namespace, because
  // inside the class the bare name means the member.
  engine::Ref<game::FermerIcon> FermerIcon;
  engine::Ref<game::FermerCount> FermerCount;
  engine::Ref<game::ProgressEnergy> ProgressEnergy;
  // Its event is the common signal to gather the loot, so listeners subscribe through this
  // reference.
  engine::Ref<game::GetAllMoney> GetAllMoney;
  // Covers the screen from early in the initialisation until something hides it.
  engine::Ref<ActiveSplashUI> activeSlashUI;
  engine::Ref<engine::Object> LoadingPanel;
  // World signs fade near these while they are active. The foot of their rectangle is read even
  // when they are not, so the object needs a UiRect.
  engine::Ref<engine::Object> GameButtons;
  engine::Ref<engine::Object>
      iPhoneMask;  // An outline of a phone's notch, for laying screens out. Optional, and off in play.

  // Battle.
  engine::Ref<game::StartWaveButton> StartWaveButton;
  // Switched on by the resource bar whenever it shows a carried train part.
  engine::Ref<game::StartBossButton> StartBossButton;
  engine::Ref<game::WaveCount> WaveCount;
  engine::Ref<game::PointersUI> PointersUI;
  engine::Ref<UIForm> winUI;
  engine::Ref<LoseUI> loseUI;
  engine::Ref<game::LossNotice> LossNotice;
  engine::Ref<SlowMotionUI> DangerUI;  // The edges of the screen pulse red while the hero is near his fall.

  // Tutorials.
  engine::Ref<game::TutorialBook> TutorialBook;
  // While this hint is active and the loot button shows its own hand, that button is not worth
  // offering.
  engine::Ref<TutorialItem> TutorialHint;
  engine::Ref<game::WoodQuestPanel> WoodQuestPanel;
  engine::Ref<game::BoardQuestPanel> BoardQuestPanel;
  engine::Ref<game::GearQuestPanel> GearQuestPanel;
  engine::Ref<game::DinamitQuestPanel> DinamitQuestPanel;

  // Walk-in screens.
  engine::Ref<SawMillUI> SawMillUIFirst;
  engine::Ref<game::SawMillUISecond> SawMillUISecond;
  engine::Ref<game::WeaponShopUI> WeaponShopUI;
  engine::Ref<TrapUpdute> TrapUpduteUI;
  engine::Ref<game::HealUI> HealUI;
  engine::Ref<game::RecrutingUI> RecrutingUI;
  engine::Ref<game::FriendUpdute> FriendUpdute;
  engine::Ref<game::DoorUI> DoorUI;
  engine::Ref<game::DogUI> DogUI;
  engine::Ref<game::ResourceExchangeUI> ResourceExchangeUI;

  // Weapons.
  engine::Ref<game::InventoryShowButton> InventoryShowButton;
  engine::Ref<game::InventoriUI> InventoriUI;
  engine::Ref<game::UpgradePanel> UpgradePanel;
  engine::Ref<game::ChangeWeaponUI> ChangeWeaponUI;

  // Rewards.
  engine::Ref<game::WeaponChestUI> WeaponChestUI;
  engine::Ref<game::RewardedChestUI> RewardedChestUI;
  engine::Ref<game::PurchaseChest> PurchaseChest;
  engine::Ref<game::GamePurchase> GamePurchase;
  // Initialised and shown by Init, so it is up from the start without a separate call.
  engine::Ref<game::DalyReward> DalyReward;
  engine::Ref<game::RewardPresent> RewardPresent;
  engine::Ref<game::GiftPanel> GiftPanel;
  engine::Ref<game::FixAllDoor> FixAllDoor;

  // Travel.
  engine::Ref<game::TrainUI> TrainUI;
  engine::Ref<game::TrainProgressUI> TrainProgressUI;
  engine::Ref<game::ElevatorUI> ElevatorUI;
  engine::Ref<game::MineSpavnerUI> MineSpavnerUI;
  engine::Ref<game::LiftUI> LiftUI;
  engine::Ref<game::TrolleyUI> TrolleyUI;

  /// Initialises the screens that need it; the other walk-in screens refresh themselves when shown.
  void Init();
  // Hides the settings, level, tutorial book, resource bar, win and lose screens; the others stay
  // as they are. Nothing here brings them back.
  void HideUI();
  void ShowInv() {}

 private:
  void WhenCreated() override;
};

// Shorthand for the instance. It dereferences without a check, so the hub must exist by then.
MenuUI& Menu();

}  // namespace game
