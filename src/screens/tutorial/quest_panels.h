#pragma once

#include <optional>
#include "core/forms/ui_form.h"
#include "core/save/resourses_type.h"

namespace engine {
class Text;
}  // namespace engine

namespace game {

class Tutor;

/// Counts a resource toward the need of the current tutorial step, and completes the step when it is met.
class QuestPanel : public UIForm {
 public:
  engine::Ref<engine::Text> Cur;
  engine::Ref<engine::Text> Need;

  void SheckQuest(int i);

  /// How much is still missing; 0 while the panel is hidden.
  int Shortfall() const;

 protected:
  /// With `clears_guide`, the first gain takes the guide away: the player has found the source.
  QuestPanel(ResoursesType resource, bool clears_guide) : resource_(resource), clears_guide_(clears_guide) {}

  /// Nothing at a step that does not ask for this resource.
  virtual std::optional<int> Goal(const Tutor& tutor) const = 0;

 private:
  void ShowInternal() override;
  void HideInternal() override;

  ResoursesType resource_;
  bool clears_guide_;
};

class WoodQuestPanel : public QuestPanel {
 public:
  WoodQuestPanel() : QuestPanel(ResoursesType::Log, /*clears_guide=*/true) {}

  /// What the first generator's repair takes. Shows it less the boards held.
  int NeedToRepair();

 private:
  std::optional<int> Goal(const Tutor& tutor) const override;
};

class BoardQuestPanel : public QuestPanel {
 public:
  BoardQuestPanel() : QuestPanel(ResoursesType::Board, /*clears_guide=*/false) {}

  /// What the first hotel still takes.
  int NeedToBuild() const;

 private:
  std::optional<int> Goal(const Tutor& tutor) const override;
};

class GearQuestPanel : public QuestPanel {
 public:
  GearQuestPanel() : QuestPanel(ResoursesType::Gear, /*clears_guide=*/true) {}

 private:
  std::optional<int> Goal(const Tutor& tutor) const override;
};

class DinamitQuestPanel : public QuestPanel {
 public:
  DinamitQuestPanel() : QuestPanel(ResoursesType::Lighter, /*clears_guide=*/false) {}

 private:
  std::optional<int> Goal(const Tutor& tutor) const override;
};

}  // namespace game
