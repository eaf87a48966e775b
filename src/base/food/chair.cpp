/*
 * Turns stored food into health for a seated player, one unit for each bite, while the eating
 * place stands.
 */
#include "base/food/chair.h"

#include "base/food/kitchen.h"
#include "core/save/sls.h"
#include "core/save/stored_value.h"
#include "engine/scene/clock.h"
#include "player/player_base.h"

namespace game {
namespace {

using engine::Clock;

constexpr float kBiteSeconds = 2;
constexpr int kHealthPerFood = 10;

}  // namespace

void Chair::EachFrame() {
  // The timer also runs while the seat is empty, so the first bite may come at once.
  timer += Clock::Delta();
  if (!player || !Eat || timer <= kBiteSeconds || Place().IsDestroy) return;
  StoredValue<int>& food = SLS::Data().Game.Food;
  if (food.Value() <= 0) return;
  player->Heal(kHealthPerFood);
  timer = 0;
  food.Add(-1);
}

const EatingPlace& Chair::Place() const { return *kitchen; }

const EatingPlace& DogChair::Place() const { return *dogHouse; }

}  // namespace game
