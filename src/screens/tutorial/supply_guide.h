#pragma once

#include <vector>

#include "engine/scene/component.h"
#include "screens/tutorial/tutor_step.h"

namespace engine {
class LineView;
}

namespace game {

class DoorFixer;
class ResoursObject;
class Tutor;

/// Decides where the player is led, so that the way never ends where nothing can be had and a counted goal always
/// has its way shown.
///
/// - A target of the tutorial that has nothing to give is swapped for one that has: a felled tree or an empty wreck
///   for the nearest one that stands full, the sawmill for a tree while there is too little wood for the boards
///   counted, and the sawmill's lumberjack for a farm's food while he cannot be paid. With nothing to be had, the
///   way is not shown; it comes back when something is.
/// - While a quest panel counts and the tutorial points nowhere, its own marker and line show the way to where more
///   can be had: the nearest full wreck or standing tree, or the sawmill once there is wood enough. It keeps quiet
///   while the hero works or fights.
/// - Dynamite comes from fights alone, so while it is counted the wave button is offered with its hand.
/// - Between fights, while he is badly hurt, the way leads to the first-aid tent before anywhere else; then, while a
///   barrier that a wave broke shows its repair marker, to its repair spot once he holds the boards for it, and to
///   where boards come from until he does. Once nothing is left to mend, it leads back to where it led.
class SupplyGuide final : public engine::Component {
 public:
  engine::Ref<engine::Object> marker;
  engine::Ref<engine::LineView> line;
  float line_height = 0;

  /// Where he is led before anywhere else between fights, if anywhere: the first-aid tent, a repair spot, or where
  /// the boards for it come from.
  engine::Object* Urgent() const { return urgent_.Get(); }

 private:
  using Nodes = std::vector<engine::Ref<ResoursObject>>;

  void WhenStarted() override;
  void EachFrame() override;

  /// For the tutorial's target: itself, another that has something to give, or null.
  engine::Object* InPlaceOf(engine::Object& target, const Tutor& tutor) const;
  engine::Object* StandIn(const Nodes& nodes) const;
  void Redirect(const Tutor& tutor);
  engine::Object* Source() const;
  void ShowSource();
  void OfferFight();

  engine::Object* Sawmill() const;
  engine::Object* Food() const;
  engine::Object* BoardsFor(int boards) const;
  engine::Object* Mending() const;
  void WatchBase();

  Nodes trees_;
  Nodes wrecks_;
  std::vector<engine::Ref<DoorFixer>> repair_spots_;
  float idle_seconds_ = 0;

  // The tutorial's target while another stands in for it, at the step that named it.
  engine::Ref<engine::Object> replaced_;
  TutorStep replaced_at_ = TutorStep::OpenFirstFance;
  engine::Ref<engine::Object> stand_in_;
  bool offers_fight_ = false;  // The hand on the wave button is this guide's.
  /// Where he is led to heal, while he is.
  engine::Ref<engine::Object> first_aid_;
  engine::Ref<engine::Object> urgent_;
};

}  // namespace game
