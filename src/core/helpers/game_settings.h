#pragma once

#include "core/game/game_c.h"
#include "engine/graphics/sprite.h"

namespace game {

enum class ParamIcon { None, Money, Resorces };

class GameSettings {
 public:
  engine::Sprite MoneyIcon;

  /// From the game controller's settings. Only money has an icon.
  static engine::Sprite GetIcon(ParamIcon mode) {
    return mode == ParamIcon::Money ? GameC::Instance->GameSettings->MoneyIcon : engine::Sprite();
  }

  /// Any value of these settings will do.
  void CheckData() const {}
};

}  // namespace game
