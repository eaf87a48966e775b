#include "base/doors/door_fixer.h"

#include "base/doors/destroy_door.h"
#include "base/doors/door.h"
#include "base/pickups/coin.h"
#include "core/game/shortcuts.h"
#include "core/level/game_scene.h"
#include "core/save/sls.h"
#include "core/save/stored_value.h"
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
  SetBoardCor.Stop();
  SetBoardCor = StartRoutine(SetBoard(body->player));
}

void DoorFixer::WhenExited(engine::Collider& other) {
  if (Footprint::BodyOf(other)) SetBoardCor.Stop();
}

Routine DoorFixer::SetBoard(Ref<Player> player) {
  StoredValue<int>& stock = SLS::Data().Game.Board;
  while (NeedsRepair() && stock.Value() > 0) {
    if (player->StandsStill()) {
      const int batch = PaymentChunk(DestroyDoor->Need(), stock.Value());
      stock.Add(-batch);
      ThrowToken(board, player->Position(), *DestroyDoor->Door->AddResoursPoint);
      DestroyDoor->SetBoard(batch);
    }
    co_await engine::Seconds{kPaymentInterval};
  }
}

}  // namespace game
