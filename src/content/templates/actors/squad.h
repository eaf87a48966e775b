#pragma once

#include "content/art/model.h"
#include "player/hero/player.h"
#include "player/squad/player_dog.h"

namespace content {

engine::Template<game::PlayerBase> RecruitTemplate(game::FriendsType type);

/// The dog alone, as he waits to be freed. A level places him with `AddCagedDog`.
game::PlayerDog& AddDog(Object& parent);

/// Standing in one piece, for icons.
Model RecruitModel(game::FriendsType type);

}  // namespace content
