/*
 * Throws tokens as physics bodies with two pushes. Toss limits the token's life, pushes it roughly
 * toward the point with a random spin, and calls Fly, whose routine gives the second push half a
 * second later. Train parts are first stripped of their pickup and then take the same path.
 */
#include "base/pickups/coin.h"

#include "base/pickups/pick_ups.h"
#include "core/audio/sound_collection.h"
#include "core/audio/sound_manager.h"
#include "engine/physics/body.h"
#include "engine/physics/collider.h"
#include "engine/scene/clock.h"
#include "engine/scene/template.h"

namespace game {
namespace {

using engine::Chance;
using engine::Object;
using engine::Ref;
using engine::Routine;
using engine::Vec3;

constexpr float kTokenLife = 2;
constexpr float kThrowForce = 100;  // For each unit of the way.
constexpr float kThrowScatter = 2;
constexpr float kTokenArc = 10;
constexpr float kPartArc = 15;
constexpr float kSteerDelay = 0.5F;
constexpr float kSteerForce = 150;
constexpr int kMaxSpin = 100;

void Toss(Coin& token, Object& point, float arc) {
  token.Owner().Destroy(kTokenLife);
  // The arc aims above the point: for one 3 units away along x at the same height, with no scatter
  // and an arc of 10, the force is 300 along x and 1000 up.
  const Vec3 miss{Chance().Range(-kThrowScatter, kThrowScatter), arc, Chance().Range(-kThrowScatter, kThrowScatter)};
  auto& body = token.Owner().Require<engine::Body>();
  body.AddForce(kThrowForce * (point.Position() - token.Position() + miss));
  body.AddTorque(RandomSpin());
  token.Fly(point);
}

}  // namespace

void Coin::Fly(Object& t) {
  SoundManager::Instance->PlayFirstFree(
      {SoundCollection::Money_Buy, SoundCollection::Money_BuyVariant, SoundCollection::Money_BuyVariantTwo});
  StartRoutine(MoveToPoint(t));
}

Routine Coin::MoveToPoint(Ref<Object> t) {
  co_await engine::Seconds{kSteerDelay};
  // The point may be gone by now, and then there is no second push. Both positions are read
  // afresh, so the push makes up for some of the scatter.
  if (t) Owner().Require<engine::Body>().AddForce(kSteerForce * (t->Position() - Position()));
}

void ThrowToken(const engine::Template<Coin>& token, Vec3 from, Object& point) {
  if (token) Toss(token.Spawn(from), point, kTokenArc);
}

void ThrowPart(const engine::Template<>& part, Vec3 from, Object& point) {
  Object& thrown = part.Spawn(from);
  if (auto* pick_up = thrown.Get<TrainPart>()) {
    pick_up->SetEnabled(false);
    pick_up->Remove();
  }
  // Triggers do not collide, so the part passes through whatever is in its way.
  for (engine::Collider* collider : thrown.GetAllInTree<engine::Collider>()) collider->SetTrigger(true);
  Toss(thrown.Add<Coin>(), point, kPartArc);
}

Vec3 RandomSpin() {
  const auto draw = [] { return static_cast<float>(Chance().Range(-kMaxSpin, kMaxSpin)); };
  return Vec3{draw(), draw(), draw()};
}

}  // namespace game
