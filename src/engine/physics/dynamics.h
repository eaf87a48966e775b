#pragma once

#include <map>
#include <memory>
#include <optional>
#include <vector>

#include "engine/physics/collider.h"
#include "engine/physics/layer_table.h"
#include "engine/physics/shape.h"

namespace engine {

class Body;

/// Mirrors the solids and the bodies in a Bullet world. Changes are noted as they come and carried out together, when
/// the world is next used.
class Dynamics {
 public:
  struct Impact {
    float fraction = 0;
    Vec3 normal;
  };

  explicit Dynamics(const LayerTable& layers);
  ~Dynamics();

  /// Notes that the object's solids, body or joint have changed.
  void Reconsider(Object& object) { changed_[object.Serial()] = object; }

  /// Moves the mirror of a solid that no simulated body carries.
  void Follow(Collider& solid);

  /// Stops the body's object where it is shown; see `Body::StopWhereShown`.
  void Settle(const Body& body);

  void ShowTruePoses();
  void Simulate(float seconds);
  void ShowBetweenSteps(float fraction);

  /// The first solid in the way of a shape that belongs to `mover`.
  std::optional<Impact> Sweep(const Shape& shape, Vec3 offset, const Object& mover);

 private:
  struct World;
  struct Fixture;
  struct Mover;

  void CarryOutChanges();
  void AddMirrors(Object& object);
  void RemoveMirrors(std::uint64_t serial);
  void AddMover(Body& body, const Collider* solid);
  void Link(Mover& limb);
  void Unlink(Mover& limb);
  static void HandOver(Mover& mover, float seconds);
  static void TakeBack(Mover& mover);

  const LayerTable& layers_;
  std::unique_ptr<World> world_;

  // By the serial of their object.
  std::map<std::uint64_t, Ref<Object>> changed_;
  std::multimap<std::uint64_t, std::unique_ptr<Fixture>> fixtures_;
  std::map<std::uint64_t, std::unique_ptr<Mover>> movers_;

  std::vector<Mover*> outermost_first_;
};

}  // namespace engine
