/*
 * Runs the hero's payments as routines on his body: resources to a drop point, boards to a
 * building, wood to the saw mill. Each kind has its own handle, so they can run side by side.
 * Beside the repair runs a watch that keeps trying to start it. The stop methods compare the place
 * with the one remembered, so leaving an old place does not end what began at a newer one.
 */
#include "player/hero/payer.h"

#include "base/buildings/building.h"
#include "base/buildings/payment.h"
#include "base/buildings/set_resourses.h"
#include "base/pickups/coin.h"
#include "base/wood/saw_mill.h"
#include "core/save/resourses_type.h"
#include "core/save/sls.h"
#include "core/save/stored_value.h"
#include "engine/scene/clock.h"
#include "engine/scene/template.h"
#include "player/hero/player_body.h"

namespace game {

using engine::Chance;
using engine::Object;
using engine::Ref;
using engine::Routine;

void Payer::StartPaying(game::SetResourses& resourses) {
  SetResoursesCorutine.Stop();
  drop_point_ = resourses;
  SetResoursesCorutine = body_.StartRoutine(SetResourses(resourses));
}

void Payer::StopPaying(const game::SetResourses& resourses) {
  if (drop_point_ == &resourses) SetResoursesCorutine.Stop();
}

void Payer::StartRepair(Building& transformator) {
  // A running repair wins, even over another building, which lets the watch call this at every
  // interval without restarting the payment.
  if (SetRepairCor.IsRunning()) return;
  building = transformator;
  SetRepairCor = body_.StartRoutine(AddRepair(transformator));
}

// Leaves the watch running, and that may start the repair again at its next pass; StopWatching
// ends it.
bool Payer::StopRepair(const Building& transformator) {
  if (building != &transformator || !SetRepairCor.IsRunning()) return false;
  SetRepairCor.Stop();
  building = nullptr;
  return true;
}

void Payer::WatchForRepair(Building& place) {
  watch_.Stop();
  watched_ = place;
  watch_ = body_.StartRoutine(RepairWhenItCan(place));
}

void Payer::StopWatching(const Building& place) {
  if (watched_ != &place) return;
  watch_.Stop();
  watched_ = nullptr;
}

Routine Payer::RepairWhenItCan(Ref<Building> place) {
  // The routine holds its own reference, so it ends by itself once the building is gone.
  while (place) {
    if (place->TakesBoards() && SLS::Data().Game.Board.Value() > 0) StartRepair(*place);
    co_await engine::Seconds{kPaymentInterval};
  }
}

void Payer::StartUnloading(SawMill& sawMill) {
  if (!SetMoneyCor.IsRunning()) SetMoneyCor = body_.StartRoutine(SetWood(sawMill));
}

Routine Payer::SetResourses(Ref<game::SetResourses> resourses) {
  const ResoursesType type = resourses->Type;
  return Pay(body_.player,
             {.stock = type == ResoursesType::None ? nullptr : &SLS::Data().Game.Stock(type),
              .token = Token(type),
              .thrower = body_.Owner(),
              .landing = [resourses]() -> Object& { return *Chance().Pick(resourses->AddResoursPoint); }},
             {.open = [resourses] { return resourses && resourses->NeedToBuild() > 0; },
              .missing = [resourses] { return resourses->NeedToBuild(); },
              .receive = [resourses](int chunk) { resourses->Building(chunk); }});
}

Routine Payer::AddRepair(Ref<Building> transformator) {
  return PayBoards(body_.player, body_.board, transformator->AddResoursPoint,
                   {.open = [transformator] { return transformator && transformator->TakesBoards(); },
                    .missing = [transformator] { return transformator->BoardsMissing(); },
                    .receive = [transformator](int chunk) { transformator->AddRepair(chunk); }});
}

Routine Payer::SetWood(Ref<SawMill> sawMill) {
  StoredValue<int>& wood = SLS::Data().Game.Wood;
  while (wood.Value() > 0) {
    // What TakeChunk returns is what leaves the stock: if it takes 5 of 12, 7 remain. The stock is
    // read anew on each pass, so wood gained meanwhile is handed over too.
    wood.Add(-sawMill->TakeChunk(wood.Value(), body_.wood, body_.Position()));
    co_await engine::Seconds{kPaymentInterval};
  }
  // Reached once the stock is empty, also when there was no wood to begin with.
  sawMill->FinishRes();
}

engine::Template<Coin> Payer::Token(ResoursesType type) const {
  switch (type) {
    case ResoursesType::Money:
      return body_.money;
    case ResoursesType::Log:
      return body_.wood;
    case ResoursesType::Board:
      return body_.board;
    case ResoursesType::Lighter:
      return body_.lighter;
    case ResoursesType::Gear:
      return body_.gear;
    default:
      // A type without a token of its own gets an empty template.
      return {};
  }
}

}  // namespace game
