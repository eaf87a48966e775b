/*
 * Mirrors the scene in a Bullet world and steps it. A live body that is not kinematic becomes a
 * mover with a rigid body; the solids of other objects become fixtures. Rebuilding waits in
 * changed_ until CarryOutChanges, which the stepping, showing, settling and sweeping methods call
 * first. A step takes edits and velocities in, lets Bullet run, then takes the results back and
 * shows them, going by outermost_first_, since showing an ancestor carries its descendants along.
 */
#include "engine/physics/dynamics.h"

#include <btBulletDynamicsCommon.h>

#include "engine/physics/body.h"
#include "engine/physics/body_pose.h"
#include "engine/physics/bullet_math.h"
#include "engine/physics/joint.h"
#include "engine/physics/physics.h"

namespace engine {
namespace {

constexpr float kSmallest = 0.02F;
constexpr float kFastest = 200;
constexpr float kFastestSpin = 14;
constexpr int kSolverIterations = 6;
constexpr float kRollingFriction = 0.08F;
constexpr int kNoLayer = -1;  // As a user index: the mirror of a body without a solid, which meets nothing.

std::unique_ptr<btConvexShape> MakeShape(const Shape& shape) {
  if (shape.IsBox()) return std::make_unique<btBoxShape>(ToBullet(glm::max(shape.half, Vec3(kSmallest))));
  if (shape.half.y == 0) return std::make_unique<btSphereShape>(std::max(shape.radius, kSmallest));
  // Bullet's capsule height leaves out the caps: half.y 0.5 and radius 0.5 give a middle of 1 and
  // a length of 2 in all.
  return std::make_unique<btCapsuleShape>(std::max(shape.radius, kSmallest), 2 * shape.half.y);
}

btVector3 Limited(const btVector3& vector, float limit) {
  const float length = vector.length();
  if (!std::isfinite(length)) return {0, 0, 0};
  return length > limit ? vector * (limit / length) : vector;
}

int DepthOf(const Object& object) { return object.Parent() ? DepthOf(*object.Parent()) + 1 : 0; }

struct LayerFilter : btOverlapFilterCallback {
  explicit LayerFilter(const LayerTable& table) : layers(table) {}

  bool needBroadphaseCollision(btBroadphaseProxy* one, btBroadphaseProxy* other) const override {
    const auto& a = *static_cast<const btCollisionObject*>(one->m_clientObject);
    const auto& b = *static_cast<const btCollisionObject*>(other->m_clientObject);
    if ((a.isStaticObject() && b.isStaticObject()) || a.getUserIndex() == kNoLayer || b.getUserIndex() == kNoLayer) {
      return false;
    }
    return layers.Meet(a.getUserIndex(), b.getUserIndex());
  }

  const LayerTable& layers;
};

struct FirstSolid : btCollisionWorld::ClosestConvexResultCallback {
  FirstSolid(Vec3 from, Vec3 to, const Object& object, const LayerTable& table)
      : ClosestConvexResultCallback(ToBullet(from), ToBullet(to)), mover(object), layers(table) {}

  bool needsCollision(btBroadphaseProxy* proxy) const override {
    const auto& other = *static_cast<const btCollisionObject*>(proxy->m_clientObject);
    // Without the first test the sweep would meet the mover's own solid where it starts.
    return other.getUserPointer() != &mover && other.getUserIndex() != kNoLayer &&
           layers.Meet(mover.GetLayer().Index(), other.getUserIndex());
  }

  const Object& mover;
  const LayerTable& layers;
};

}  // namespace

struct Dynamics::World {
  explicit World(const LayerTable& layers) : filter(layers) {
    bullet.getPairCache()->setOverlapFilterCallback(&filter);
    bullet.getDispatchInfo().m_deterministicOverlappingPairs = true;
    bullet.getSolverInfo().m_numIterations = kSolverIterations;
    // Bounds of sleeping objects are then not refreshed in a step, so Follow updates those of a
    // moved fixture itself.
    bullet.setForceUpdateAllAabbs(false);
  }

  LayerFilter filter;
  btDefaultCollisionConfiguration configuration;
  btCollisionDispatcher dispatcher{&configuration};
  btDbvtBroadphase broadphase;
  btSequentialImpulseConstraintSolver solver;
  // Holds pointers to the members above, so it is declared last and destroyed first.
  btDiscreteDynamicsWorld bullet{&dispatcher, &broadphase, &solver, &configuration};
};

struct Dynamics::Fixture {
  Ref<Collider> solid;
  Shape mirrored;
  std::unique_ptr<btConvexShape> shape;
  btCollisionObject object;
};

struct Dynamics::Mover {
  Body& body;
  BodyPose pose;
  Vec3 center;  // Of its mass, from the object's origin along the object's axes.
  int depth;
  Ref<Joint> joint;
  std::unique_ptr<btConvexShape> shape;
  std::unique_ptr<btRigidBody> rigid;
  std::unique_ptr<btTypedConstraint> link;

  btTransform MassFrame() const { return ToBullet(pose.Position() + pose.Rotation() * center, pose.Rotation()); }
};

Dynamics::Dynamics(const LayerTable& layers) : layers_(layers), world_(std::make_unique<World>(layers)) {}

// Goes through RemoveMirrors rather than clearing the maps, because links and objects must leave
// the Bullet world before they are freed.
Dynamics::~Dynamics() {
  while (!movers_.empty()) RemoveMirrors(movers_.begin()->first);
  while (!fixtures_.empty()) RemoveMirrors(fixtures_.begin()->first);
}

void Dynamics::CarryOutChanges() {
  if (changed_.empty()) return;
  for (const auto& [serial, object] : changed_) {
    RemoveMirrors(serial);
    if (object) AddMirrors(*object);
  }
  changed_.clear();

  outermost_first_.clear();
  for (const auto& [serial, mover] : movers_) {
    outermost_first_.push_back(mover.get());
    // Comes after the rebuilding, since a trunk may have been added after its limb. All movers are
    // tried, because removing a trunk also cuts the links of limbs that were not rebuilt.
    Link(*mover);
  }
  std::ranges::stable_sort(outermost_first_, {}, &Mover::depth);
}

void Dynamics::AddMirrors(Object& object) {
  std::vector<Collider*> solids;
  for (const auto& component : object.Components()) {
    auto* collider = dynamic_cast<Collider*>(component.get());
    if (collider && collider->IsLive() && !collider->IsTrigger() && collider->WorldShape().IsValid()) {
      solids.push_back(collider);
    }
  }
  // Only the first solid shapes a mover, and the others get no mirror. An object with a kinematic
  // body goes on to the fixtures.
  if (Body* body = object.Get<Body>(); body && body->IsLive() && !body->IsKinematic()) {
    AddMover(*body, solids.empty() ? nullptr : solids.front());
    return;
  }

  for (Collider* solid : solids) {
    Fixture& fixture = *fixtures_.emplace(object.Serial(), std::make_unique<Fixture>())->second;
    fixture.solid = solid;
    fixture.mirrored = solid->WorldShape();
    fixture.shape = MakeShape(fixture.mirrored);
    fixture.object.setCollisionShape(fixture.shape.get());
    fixture.object.setWorldTransform(ToBullet(fixture.mirrored.center, fixture.mirrored.rotation));
    fixture.object.setUserIndex(object.GetLayer().Index());
    fixture.object.setUserPointer(&object);
    // Bullet multiplies the values of both sides, so these leave it to the body.
    fixture.object.setFriction(1);
    fixture.object.setRestitution(1);
    fixture.object.setActivationState(ISLAND_SLEEPING);
    world_->bullet.addCollisionObject(&fixture.object);
  }
}

void Dynamics::AddMover(Body& body, const Collider* solid) {
  Object& object = body.Owner();
  // Without a solid, a sphere still supplies the inertia, while kNoLayer keeps it from meeting
  // anything.
  const Shape shape = solid ? solid->WorldShape() : Shape{.radius = 0.5F};
  const Vec3 center = solid ? glm::conjugate(shape.rotation) * (shape.center - object.Position()) : kZero;
  auto mover =
      std::make_unique<Mover>(body, BodyPose(object), center, DepthOf(object), object.Get<Joint>(), MakeShape(shape));

  const BodyTraits& traits = body.traits;
  // Bullet takes mass 0 for a static object, hence the least mass. There is no motion state;
  // HandOver and TakeBack carry the pose.
  btRigidBody::btRigidBodyConstructionInfo info(std::max(kSmallest, traits.mass), nullptr, mover->shape.get());
  mover->shape->calculateLocalInertia(info.m_mass, info.m_localInertia);
  info.m_startWorldTransform = mover->MassFrame();
  info.m_friction = traits.friction;
  info.m_rollingFriction = shape.IsBox() ? 0 : kRollingFriction * traits.friction;
  info.m_restitution = traits.bounce;
  mover->rigid = std::make_unique<btRigidBody>(info);

  btRigidBody& rigid = *mover->rigid;
  rigid.setUserIndex(solid ? object.GetLayer().Index() : kNoLayer);
  rigid.setUserPointer(&object);
  rigid.setLinearFactor(ToBullet(traits.free_movement));
  rigid.setAngularFactor(ToBullet(traits.free_rotation));
  // Must be set before addRigidBody, which would otherwise overwrite the body's own gravity with
  // the world's.
  rigid.setFlags(BT_DISABLE_WORLD_GRAVITY);
  rigid.setGravity(ToBullet(traits.gravity ? -kUp * Physics::kGravity : kZero));
  // A weightless body may drift slowly for long, which Bullet's default thresholds would take for
  // rest.
  if (!traits.gravity) rigid.setSleepingThresholds(kSmallest, kSmallest);
  world_->bullet.addRigidBody(&rigid);
  movers_[object.Serial()] = std::move(mover);
}

void Dynamics::RemoveMirrors(std::uint64_t serial) {
  const auto [first, last] = fixtures_.equal_range(serial);
  for (auto it = first; it != last; ++it) world_->bullet.removeCollisionObject(&it->second->object);
  fixtures_.erase(first, last);

  const auto mover = movers_.find(serial);
  if (mover == movers_.end()) return;
  btRigidBody& rigid = *mover->second->rigid;
  // The body may be the trunk of several links as well as a limb. Each constraint points to the
  // limb that owns it, and Unlink takes it off the list, which ends the loop.
  while (rigid.getNumConstraintRefs() > 0)
    Unlink(*static_cast<Mover*>(rigid.getConstraintRef(0)->getUserConstraintPtr()));
  world_->bullet.removeRigidBody(&rigid);
  movers_.erase(mover);
}

void Dynamics::Link(Mover& limb) {
  if (limb.link || !limb.joint || !limb.joint->IsLive() || !limb.joint->connected) return;
  const auto trunk = movers_.find(limb.joint->connected->Owner().Serial());
  // The other end must be a mover too; an object with fixtures only is not linked.
  if (trunk == movers_.end() || trunk->second.get() == &limb) return;

  // A cone twists about the x axis of its frames.
  const btTransform pivot = ToBullet(limb.pose.Position(), limb.pose.Rotation() * AngleAxis(90, kForward));
  // The same world pivot is put into both mass frames, so the bodies start out joined as they
  // stand.
  auto cone = std::make_unique<btConeTwistConstraint>(*trunk->second->rigid, *limb.rigid,
                                                      trunk->second->MassFrame().inverseTimes(pivot),
                                                      limb.MassFrame().inverseTimes(pivot));
  cone->setLimit(Radians(limb.joint->swing), Radians(limb.joint->swing), Radians(limb.joint->twist));
  cone->setUserConstraintPtr(&limb);
  // Bullet lists a constraint on its two bodies only with this flag set, and RemoveMirrors relies
  // on that list.
  world_->bullet.addConstraint(cone.get(), /*disableCollisionsBetweenLinkedBodies=*/true);
  limb.link = std::move(cone);
}

void Dynamics::Unlink(Mover& limb) {
  world_->bullet.removeConstraint(limb.link.get());
  limb.link.reset();
}

void Dynamics::Settle(const Body& body) {
  CarryOutChanges();
  const auto mover = movers_.find(body.Owner().Serial());
  if (mover != movers_.end() && &mover->second->body == &body) mover->second->pose.Settle();
}

void Dynamics::Follow(Collider& solid) {
  const auto [first, last] = fixtures_.equal_range(solid.Owner().Serial());
  for (auto it = first; it != last; ++it) {
    Fixture& fixture = *it->second;
    if (fixture.solid != &solid) continue;
    const Shape shape = solid.WorldShape();
    // A change of scale alters the size, which needs a new shape; the move itself is carried over
    // at once.
    if (shape.half != fixture.mirrored.half || shape.radius != fixture.mirrored.radius) Reconsider(solid.Owner());
    fixture.object.setWorldTransform(ToBullet(shape.center, shape.rotation));
    world_->bullet.updateSingleAabb(&fixture.object);
  }
}

void Dynamics::HandOver(Mover& mover, float seconds) {
  Body& body = mover.body;
  btRigidBody& rigid = *mover.rigid;
  const bool moved = mover.pose.ConsumeEdit();
  // Comes before the spin, since it also turns the inertia tensor that the torque goes through.
  // Without an edit Bullet keeps its own transform.
  if (moved) rigid.setCenterOfMassTransform(mover.MassFrame());

  // A force acts for one step: 10 on mass 2 for 0.02 s adds 0.1, and the exchange clears it.
  const btVector3 velocity =
      ToBullet(body.velocity_ + std::exchange(body.force_, kZero) * rigid.getInvMass() * seconds);
  const btVector3 spin = ToBullet(body.angular_velocity_) +
                         rigid.getInvInertiaTensorWorld() * ToBullet(std::exchange(body.torque_, kZero) * seconds);
  // Wakes the body only for a real change; waking it at each step would keep it from ever
  // sleeping.
  if (moved || velocity != rigid.getLinearVelocity() || spin != rigid.getAngularVelocity()) rigid.activate();
  // Drag 50 over 0.02 s keeps 1 / (1 + 1) = 0.5. The factor is never negative, so no drag reverses
  // the motion, and a negative drag counts as 0.
  const auto kept = [seconds](float drag) { return 1 / (1 + std::max(0.0F, drag) * seconds); };
  rigid.setLinearVelocity(Limited(velocity, kFastest) * rigid.getLinearFactor() * kept(body.drag_));
  rigid.setAngularVelocity(Limited(spin, kFastestSpin) * rigid.getAngularFactor() * kept(body.traits.angular_drag));
}

void Dynamics::TakeBack(Mover& mover) {
  const btRigidBody& rigid = *mover.rigid;
  mover.body.velocity_ = FromBullet(rigid.getLinearVelocity());
  mover.body.angular_velocity_ = FromBullet(rigid.getAngularVelocity());
  // BeginStep has made both poses equal, so a sleeping body stands still.
  if (!rigid.isActive()) return;
  const bool turns = mover.body.traits.free_rotation != kZero;
  const Quat rotation = turns ? FromBullet(rigid.getOrientation()) : mover.pose.Rotation();
  mover.pose.EndStep(FromBullet(rigid.getCenterOfMassPosition()) - rotation * mover.center, rotation);
}

void Dynamics::Simulate(float seconds) {
  CarryOutChanges();
  if (movers_.empty()) return;
  for (Mover* mover : outermost_first_) {
    // Comes before TakeEdits, so that a small correction falls between the two poses; the other
    // way round it would be in both and not be interpolated.
    mover->pose.BeginStep();
    mover->pose.TakeEdits(/*in_step=*/true);
    HandOver(*mover, seconds);
  }
  // With 0 substeps Bullet takes a single step of exactly this length.
  world_->bullet.stepSimulation(seconds, /*maxSubSteps=*/0);
  for (Mover* mover : outermost_first_) {
    TakeBack(*mover);
    mover->pose.Show(1);
  }
}

void Dynamics::ShowTruePoses() {
  CarryOutChanges();
  // A loop of its own, because showing an ancestor would alter what its descendants were drawn at.
  for (Mover* mover : outermost_first_) mover->pose.RememberDrawn();
  ShowBetweenSteps(1);
}

void Dynamics::ShowBetweenSteps(float fraction) {
  CarryOutChanges();
  // Edits are all taken before anything is shown, or a child carried along by its parent would
  // look edited.
  for (Mover* mover : outermost_first_) mover->pose.TakeEdits(/*in_step=*/false);
  for (Mover* mover : outermost_first_) mover->pose.Show(mover->body.traits.interpolated ? fraction : 1);
}

std::optional<Dynamics::Impact> Dynamics::Sweep(const Shape& shape, Vec3 offset, const Object& mover) {
  CarryOutChanges();
  FirstSolid first(shape.center, shape.center + offset, mover, layers_);
  world_->bullet.convexSweepTest(MakeShape(shape).get(), ToBullet(shape.center, shape.rotation),
                                 ToBullet(shape.center + offset, shape.rotation), first);
  if (!first.hasHit()) return std::nullopt;
  return Impact{first.m_closestHitFraction, FromBullet(first.m_hitNormalWorld)};
}

}  // namespace engine
