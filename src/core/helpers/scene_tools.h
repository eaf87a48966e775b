#pragma once

#include "engine/scene/component.h"

namespace engine {
class Animator;
class BezierPath;
class ClipPlayer;
}  // namespace engine

namespace game {

/// Melts the meshes of its object and all below it into one, on its own `MeshView`.
class CoblineMeshes : public engine::Component {
 public:
  void CoblineMeshesStart();
};

/// For trying a clip out from a button. Unless one is set, `Init` takes what is on the object.
class AnimationTester_Animator : public engine::Component {
 public:
  engine::Ref<engine::Animator> animator;

  void Init();
  void Play();
};

class AnimationTester_Legacy : public engine::Component {
 public:
  engine::Ref<engine::ClipPlayer> anim;

  void Init();
  void Play();
};

/// Notes a place beside a path.
class PathSetPos : public engine::Component {
 public:
  engine::Ref<engine::BezierPath> path;
  float Distance = 0;
  engine::Vec3 Offset;
};

class MemoryInfoChecker : public engine::Component {
 public:
  static inline int systemMemorySize = 0;
};

}  // namespace game
