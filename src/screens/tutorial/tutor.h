#pragma once

#include <array>
#include <initializer_list>
#include <vector>
#include "engine/scene/component.h"
#include "screens/tutorial/tutor_step.h"

namespace game {

class CollectableSpawner;
class SetResourses;

/// Leads a first play step by step. Setting a step up completes it at once if the save shows its deed as done, so
/// neither a quit nor a player who gets ahead can leave it waiting for something that will not happen again.
class Tutor : public engine::Component {
 public:
  TutorStep curStep = TutorStep::OpenFirstFance;

  /// The target of each step, if any. For a step that builds, the object of its drop point.
  std::vector<engine::Ref<engine::Object>> Steps;

  /// The targets of the first two steps once their dynamite is in hand.
  std::array<engine::Ref<engine::Object>, 2> extraTarget;

  /// The guide, shown by switching its object.
  engine::Ref<game::CollectableSpawner> CollectableSpawner;

  /// Of the running level; null when that has none. The static operations below then do nothing.
  static Tutor* Current();
  static bool IsAt(TutorStep step);

  /// For an event: completes the step if it is the current one, and says whether it did. What follows from a step
  /// (opening the train, passing over `BuildTransformatorThree`) is done here.
  static bool Complete(TutorStep step) { return Complete({step}); }

  /// Completes whichever of these is current, and never a second one.
  static bool Complete(std::initializer_list<TutorStep> steps);

  /// Completes the current step, whichever it is.
  static void Advance();

  static void ShowGuide(bool shown);

  /// Leads the hero to the target, or nowhere.
  static void PointAt(engine::Object* target);

  void FinishStep();
  void StartStep();
  void CheckStep();

  engine::Object* TargetOf(TutorStep step) const;
  SetResourses* DropPointOf(TutorStep step) const;

 private:
  static constexpr int kSecondGateCost = 10;

  void WhenCreated() override;

  void DinamiteCheck(int i);
  void MoneyCheck(int /*coins*/) {}
  void BoardCheck(int /*boards*/) {}
  void LevelCheck(int level);
  bool IsDeedDone(TutorStep step) const;
  void RevealDropPoints() const;
  void SetUpStep();
  void SetUpSecondGate();
  void SetUpTrainGate();

  bool tutorialWaveWon = false;
};

}  // namespace game
