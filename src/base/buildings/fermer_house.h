#pragma once

#include "base/buildings/repairable_building.h"
#include "core/save/records.h"
#include "engine/scene/template.h"

namespace engine {
class Text;
}

namespace game {

class Fermer;
class Plus;

/// A hotel for rescued farmers, each of whom earns a coin every few seconds. It has no drop point: it is built, like
/// it is repaired, with the boards of the hero who stands in its trigger.
class FermerHouse final : public RepairableBuilding {
 public:
  int Max = 0;
  int CurWorkers = 0;
  int curCost = 0;
  int costPrice = 0;
  engine::Ref<engine::Text> text;
  engine::Template<Plus> plus;
  engine::Ref<engine::Object> model;
  engine::Ref<engine::Object> workersPanel;
  game::World World = game::World::First;
  engine::Ref<engine::Object> Door;  // Where farmers walk to; inside the trigger.
  bool Full = false;

  /// Construction until it stands, repair afterwards.
  void AddRepair(int i) override;
  int NeedToBuild() const override { return costPrice - curCost; }
  void Build(int i) override;
  bool TakesBoards() const override { return IsDestroy || !IsBuild; }
  int BoardsMissing() const override { return IsBuild ? NeedToRapire() : NeedToBuild(); }

  /// Calls the waiting farmers over.
  void Build() const;

  /// Houses a farmer and removes `obj`, or keeps him waiting when it is full or wrecked.
  void ToHouse(engine::Object& obj, Fermer& fermer);

 private:
  void WhenStarted() override;
  void EachFrame() override;
  BuildigInform& Record() const override;
  void Complete() override;
  void SetPowered(bool powered) override;
  void ShowFinished() override;
  void ShowCondition() override;
  void WhenRepaired() override;
  void ShowWorkers();
  void Register();

  float timer = 0;
  bool noEnergy = false;
};

}  // namespace game
