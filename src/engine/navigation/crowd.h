#pragma once

#include <memory>
#include <vector>

#include "engine/navigation/walker.h"
#include "engine/scene/engine.h"

namespace engine {

/// Navigation's share of the frame: the mesh of the current area and the agents on it. Private to the engine.
class Crowd final : public System {
 public:
  Crowd();

  static Crowd& Current() { return Engine::Current().Use<Crowd>(); }

  void Open(NavigationArea& area);
  void Close(NavigationArea& area);

  /// Up to date, or null without an area.
  WalkMesh* Mesh();

  void Add(Walker& walker) { walkers_.push_back(&walker); }
  void Remove(Walker& walker) { std::erase(walkers_, &walker); }

 private:
  void Navigate() override;

  Ref<NavigationArea> area_;
  std::unique_ptr<WalkMesh> mesh_;
  std::vector<Walker*> walkers_;
  std::size_t first_to_plan_ = 0;
};

}  // namespace engine
