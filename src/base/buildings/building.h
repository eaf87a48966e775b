#pragma once

#include <vector>

#include "core/save/records.h"
#include "engine/scene/component.h"

namespace game {

class HpBar;
class SetResourses;

/// Anything that the player pays for. A kind says which record it keeps and what its completion does.
class Building : public engine::Component {
 public:
  engine::Ref<game::SetResourses> SetResourses;  // The drop point.
  engine::Ref<engine::Object> Marker;
  int BuildCost = 0;
  int HasToBuild = 0;      // What has been paid so far.
  bool IsDestroy = false;  // Wrecked or without power.
  bool IsBuild = false;
  engine::Ref<engine::Object> TurtnOnModel;
  int Hp = 0;

  /// Where repair tokens fly and dynamite carriers walk.
  engine::Ref<engine::Object> AddResoursPoint;
  engine::Ref<engine::Object> RepairPanel;
  engine::Ref<engine::Object> Light;
  engine::Ref<engine::Object> NoEnergy;
  float RepairCost = 0;
  float RepairHas = 0;
  int Index = 0;  // Of its record. One outside the kind's array throws.
  engine::Ref<game::HpBar> HpBar;
  bool DontSave = false;
  std::vector<engine::Ref<engine::Object>> DestroyParticles;
  std::vector<engine::Ref<engine::Object>> HideObjects;  // Scaffolding, gone once it is built.

  // These three throw unless the kind can be damaged.
  virtual void SetDamag(int damag);
  virtual void AddRepair(int i);
  virtual int NeedToRapire() const;

  virtual int NeedToBuild() const { return BuildCost - HasToBuild; }

  /// Pays toward the construction, and completes it at `BuildCost`.
  virtual void Build(int i);

  void TurnOnEnergy() { SetPowered(true); }
  void TurnOffEnergy() { SetPowered(false); }

  /// Whether the hero's boards are of any use here, and how many more it takes.
  virtual bool TakesBoards() const { return false; }
  virtual int BoardsMissing() const { return NeedToRapire(); }

 protected:
  /// By default an entry of `Buildings`.
  virtual BuildigInform& Record() const;

  /// The member of the record that keeps what has been paid.
  virtual int& SavedProgress() const { return Record().HasBoard; }
  virtual void Complete() = 0;
  virtual void SetPowered(bool /*powered*/) {}

  /// Whether a kind that the level marks as built stays so with an empty record.
  enum class Preset { kIgnored, kKept };

  /// Reads the record and shows the building as it stands.
  void Load(Preset preset);

  /// The model in place of the scaffolding and the drop point.
  virtual void ShowFinished();

  /// Marks it as built, shows it so and saves.
  void Finish();
  void RefreshDropPoint() const;

  /// Switches the lights, the no-power marker and `IsDestroy`.
  void ShowPower(bool powered);
  void SetTriggerEnabled(bool enabled) const;

  /// Lets a hero who already stands in its trigger enter anew.
  void RenewTrigger() const;
};

}  // namespace game
