/*
 * Declares the panels that hide themselves as they send the player on to another place.
 */
#pragma once

#include "core/forms/ui_form.h"

namespace game {

class MoveTrainUI : public UIForm {
 public:
  void Move();
};

class MoveToMine : public UIForm {
 public:
  void Move();
};

class LiftUI : public UIForm {
 public:
  void MoveToLevel();
};

class TrolleyUI : public UIForm {
 public:
  void Move();
};

}  // namespace game
