#pragma once

#include "base/pickups/coin.h"
#include "base/pickups/flying_tokens.h"
#include "base/pickups/pick_ups.h"
#include "base/pickups/plus.h"
#include "core/save/resourses_type.h"
#include "engine/scene/template.h"

/// Loot, and the tokens that show a transfer.
namespace content::tokens {

engine::Template<game::Money> Money();
engine::Template<game::Lighter> Lighter();
engine::Template<game::PickUpBoard> PickUpBoard();
engine::Template<game::Diamond> Diamond();
engine::Template<game::PurchaseDiamond> PurchaseDiamond();
engine::Template<game::TrainPart> TrainPart(int index);
engine::Template<game::PickUpWeapon> PickUpWeapon(int weapon);

/// Empty for a kind that has no token.
engine::Template<game::Coin> Payment(game::ResoursesType type);

engine::Template<game::FlyBoard> FlyBoard();
engine::Template<game::FlyLog> FlyLog();
engine::Template<game::Gear> Gear();
engine::Template<game::Plus> Plus();

}  // namespace content::tokens
