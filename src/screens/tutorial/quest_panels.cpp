/*
 * Counts the stock of one resource against the goal of the current tutorial step and moves the
 * tutorial on when the goal is met. A panel listens to the stock only while it is shown, and
 * counts once at showing, so a goal already met completes the step inside the call that shows the
 * panel. Each kind of panel supplies only its goal, read afresh at each count from what the step
 * builds or repairs.
 */
#include "screens/tutorial/quest_panels.h"

#include "base/buildings/fermer_house.h"
#include "base/buildings/set_resourses.h"
#include "base/buildings/walk_in_shop.h"
#include "base/power/transformator.h"
#include "base/wood/saw_mill.h"
#include "core/game/game_c.h"
#include "core/level/game_scene.h"
#include "core/save/sls.h"
#include "engine/ui/text.h"
#include "screens/tutorial/tutor.h"

namespace game {

using enum TutorStep;

namespace {

constexpr int kFirstDoorBoards = 20;

const GameScene& Scene() { return *GameC::Instance->GameScene; }

// A missing site gives no goal rather than 0: a goal of 0 would be met at once and complete the
// step.
template <class Site>
std::optional<int> NeedOf(const Site* site) {
  return site ? std::optional(site->NeedToBuild()) : std::nullopt;
}

int GeneratorRepair() {
  const Transformator* generator = Scene().GetTransformator(0);
  return generator ? generator->NeedToRapire() : 0;
}

}  // namespace

void QuestPanel::SheckQuest(int i) {
  Cur->SetNumber(i);
  const Tutor* tutor = Tutor::Current();
  const std::optional<int> goal = tutor ? Goal(*tutor) : std::nullopt;
  if (!goal) return;
  // Showing the panel counts too and so clears the guide, but where `StartStep` follows in the
  // set-up it points at the step's target again. The guide then goes with the next change of
  // stock.
  if (clears_guide_ && tutor->curStep < FinishTutor) Tutor::PointAt(nullptr);
  Need->SetNumber(*goal);
  // This stays last: advancing hides the quest panels and may show this one again for another
  // step, after which `goal` is out of date.
  if (i >= *goal) Tutor::Advance();
}

int QuestPanel::Shortfall() const {
  const Tutor* tutor = Tutor::Current();
  if (!tutor || !IsActive()) return 0;
  // With a goal of 10 and 4 held this gives 6; with 12 held, or no goal, it gives 0.
  return std::max(Goal(*tutor).value_or(0) - SLS::Data().Game.Stock(resource_).Value(), 0);
}

void QuestPanel::ShowInternal() {
  UIForm::ShowInternal();
  StoredValue<int>& stock = SLS::Data().Game.Stock(resource_);
  stock.OnValueChanged.Remove(this, &QuestPanel::SheckQuest);  // A step can be set up more than once.
  stock.OnValueChanged.Add(this, &QuestPanel::SheckQuest);
  SheckQuest(stock.Value());
}

void QuestPanel::HideInternal() {
  UIForm::HideInternal();
  SLS::Data().Game.Stock(resource_).OnValueChanged.Remove(this, &QuestPanel::SheckQuest);
}

int WoodQuestPanel::NeedToRepair() {
  Need->SetNumber(GeneratorRepair() - SLS::Data().Game.Board.Value());
  return GeneratorRepair();
}

std::optional<int> WoodQuestPanel::Goal(const Tutor& tutor) const {
  if (tutor.curStep == WoodMining) return NeedOf(Scene().SawMill.Get());
  // Boards already held lower the wood to gather: a repair of 50 with 20 boards leaves a goal of
  // 30. The goal can fall to 0 or below, which any stock meets.
  if (tutor.curStep == WoodMiningForRepair) return GeneratorRepair() - SLS::Data().Game.Board.Value();
  return std::nullopt;
}

int BoardQuestPanel::NeedToBuild() const { return Scene().FermerHouses.at(0)->NeedToBuild(); }

std::optional<int> BoardQuestPanel::Goal(const Tutor& tutor) const {
  if (tutor.curStep == MakeBoards) return kFirstDoorBoards;
  if (tutor.curStep == MakeBoardsWeaponShop) return NeedOf(Scene().WeaponShop.Get());
  if (tutor.curStep == MakeBoardsCornFarm) return NeedOf(tutor.DropPointOf(BuildCornFarm));
  return std::nullopt;
}

std::optional<int> GearQuestPanel::Goal(const Tutor& tutor) const {
  if (tutor.curStep == FarmGearsTower) return NeedOf(tutor.DropPointOf(BuildTower));
  if (tutor.curStep == FarmGears) return NeedOf(tutor.DropPointOf(BuildTransformatorTwo));
  return std::nullopt;
}

std::optional<int> DinamitQuestPanel::Goal(const Tutor& tutor) const {
  if (tutor.curStep == FarmDinamitTrain) return NeedOf(tutor.DropPointOf(OpenTrainFireFance));
  if (tutor.curStep == FarmDinamitFourFireFance) return NeedOf(tutor.DropPointOf(OpenDinamitFourFireFance));
  // Without a drop point the goal is 0 here, so the step passes at the first count instead of
  // waiting.
  if (tutor.curStep == FarmDinamitFiveFireFance) return NeedOf(tutor.DropPointOf(OpenFiveFirefance)).value_or(0);
  return std::nullopt;
}

}  // namespace game
