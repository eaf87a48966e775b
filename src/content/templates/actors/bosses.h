#pragma once

#include "content/art/model.h"
#include "enemies/kinds/farm_monster.h"

namespace game {
class BossBox;
}

namespace content {

/// Boss `index` guards the train part of that number.
inline constexpr int kBossCount = 8;

/// `box` is what he leaves. Reads `assets/enemies.json`, so ask while a scene is being built.
engine::Template<game::FarmMonster> BossTemplate(int index, engine::Template<game::BossBox> box);

/// For icons: the head alone, about 2 units across and facing +z.
Model BossPortrait(int index);

}  // namespace content
