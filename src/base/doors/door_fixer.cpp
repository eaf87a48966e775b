/*
 * Lets the hero mend a barrier by standing at it: entering the trigger starts a payment routine
 * that passes the boards on to the barrier, and leaving stops it.
 */
#include "base/doors/door_fixer.h"

#include "base/buildings/payment.h"
#include "base/doors/destroy_door.h"
#include "base/doors/door.h"
#include "core/level/game_scene.h"
#include "core/save/sls.h"
#include "engine/physics/collider.h"
#include "player/hero/footprint.h"
#include "player/hero/player.h"
#include "player/hero/player_body.h"

namespace game {
namespace {

using engine::Ref;
using engine::Routine;
using engine::Vec3;

constexpr int kWholeBarrier = 4;  // Boards.
constexpr float kWorkOffset = 2;

}  // namespace

Vec3 DoorFixer::WorkSpot() const { return Position() + kWorkOffset * Owner().Forward(); }

bool DoorFixer::NeedsRepair() const { return DestroyDoor->curentBoardBDestroy < kWholeBarrier; }

void DoorFixer::WhenEntered(engine::Collider& other) {
  const auto* body = Footprint::BodyOf(other);
  if (!body || RunningLevel()->IsStartWave) return;
  // The old routine is stopped first, so a second entry without an exit cannot leave two payments
  // running.
  SetBoardCor.Stop();
  SetBoardCor = StartRoutine(SetBoard(body->player));
}

void DoorFixer::WhenExited(engine::Collider& other) {
  if (Footprint::BodyOf(other)) SetBoardCor.Stop();
}

Routine DoorFixer::SetBoard(Ref<Player> player) {
  // The callbacks are handed to a routine that runs on after this call, so they hold the barrier
  // by value, not through a local reference.
  const Ref<game::DestroyDoor> barrier = DestroyDoor;
  return PayBoards(player, board, barrier->Door->AddResoursPoint,
                   {.open = [this] { return NeedsRepair() && SLS::Data().Game.Board.Value() > 0; },
                    .missing = [barrier] { return barrier->Need(); },
                    .receive = [barrier](int chunk) { barrier->SetBoard(chunk); }});
}

}  // namespace game
