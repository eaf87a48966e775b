#pragma once

#include <vector>
#include "engine/scene/template.h"

namespace engine {
class LineView;
}  // namespace engine

namespace game {

class Collectable;

/// The guide: a marker on the hero's tutorial target and a line along the way there.
class CollectableSpawner : public engine::Component {
 public:
  engine::Template<Collectable> Template;
  engine::Ref<engine::Object> Player;
  engine::Ref<engine::LineView> Path;
  float PathHeightOffset = 1.25F;
  float SpawnHeightOffset = 1.5F;
  float PathUpdateSpeed = 0.25F;
  engine::Ref<Collectable> ActiveInstance;

  void SpawnNewObject();

  /// Switches the line off, or on again.
  void HideArrow();
  bool IsLineShown() const;

 private:
  void WhenStarted() override;
  void WhenEnabled() override;

  void RestartPath();
  engine::Routine DrawPathToCollectable();

  std::vector<engine::Vec3> Triangulation;  // The vertices of the navigation mesh.
};

/// The guide's marker. Whatever touches it makes its spawner replace it.
class Collectable : public engine::Component {
 public:
  engine::Ref<CollectableSpawner> Spawner;

  void MoveToTarget();

 private:
  void EachLateFrame() override { MoveToTarget(); }
  void WhenEntered(engine::Collider& other) override;
};

}  // namespace game
