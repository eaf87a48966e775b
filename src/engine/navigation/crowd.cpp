/*
 * Runs a frame of walking: each walker is placed on the mesh, plans and steers, then the crowd is
 * pushed apart, and only then does anyone move. The mesh is built when first asked for and dropped
 * when its area changes.
 */
#include "engine/navigation/crowd.h"

#include "engine/navigation/jostle.h"
#include "engine/physics/physics_world.h"
#include "engine/scene/clock.h"

namespace engine {
namespace {

constexpr int kSearchesPerFrame = 24;

}  // namespace

Crowd::Crowd() {
  PhysicsWorld::Current().solid_watcher = [this](Collider& solid) {
    if (mesh_) mesh_->Reconsider(solid);
  };
}

void Crowd::Open(NavigationArea& area) {
  area_ = area;
  mesh_.reset();
  // A new mesh counts its revisions from zero again, so a walker's stored number could match by
  // chance.
  for (Walker* walker : walkers_) walker->Unplace();
}

void Crowd::Close(NavigationArea& area) {
  // An older area that closes late must not drop the mesh of the one opened since.
  if (area_ != &area) return;
  area_ = nullptr;
  mesh_.reset();
}

WalkMesh* Crowd::Mesh() {
  if (!area_) return nullptr;
  if (!mesh_) mesh_ = std::make_unique<WalkMesh>(*area_);
  mesh_->Update();
  return mesh_.get();
}

void Crowd::Navigate() {
  const float seconds = Clock::Delta();
  WalkMesh* mesh = walkers_.empty() || seconds <= 0 ? nullptr : Mesh();
  if (!mesh) return;

  std::vector<Walker*> placed;
  std::vector<Jostler> jostlers;
  int searches = kSearchesPerFrame;
  const std::size_t first = first_to_plan_;
  for (std::size_t turn = 0; turn < walkers_.size(); ++turn) {
    Walker& walker = *walkers_[(first + turn) % walkers_.size()];
    if (!walker.Place(*mesh)) continue;
    // Ends one past the walker who took the last search, so those left without one go first next
    // frame.
    if (searches > 0) first_to_plan_ = (first + turn + 1) % walkers_.size();
    walker.Plan(*mesh, searches, /*exact=*/false);
    walker.Steer(*mesh, seconds);
    placed.push_back(&walker);
    jostlers.push_back({walker.Position() + walker.Velocity() * seconds, walker.Velocity(), walker.Owner().radius});
  }
  Jostle(jostlers, seconds);
  for (std::size_t i = 0; i < placed.size(); ++i) placed[i]->MoveTo(*mesh, jostlers[i].position, seconds);
}

}  // namespace engine
