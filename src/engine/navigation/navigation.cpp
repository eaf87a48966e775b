/*
 * Passes areas on to the crowd and answers queries on its mesh. Fetching the mesh first bakes the
 * changes already reported, so an answer takes them in, and the first query after a change pays
 * for the baking.
 */
#include "engine/navigation/navigation.h"

#include "engine/navigation/crowd.h"

namespace engine {

void NavigationArea::WhenCreated() { Crowd::Current().Open(*this); }

void NavigationArea::WhenDestroyed() { Crowd::Current().Close(*this); }

float Path::Length() const {
  float length = 0;
  for (std::size_t i = 1; i < corners.size(); ++i) length += Distance(corners[i - 1], corners[i]);
  return length;
}

Path Navigation::FindPath(Vec3 from, Vec3 to) {
  const WalkMesh* mesh = Crowd::Current().Mesh();
  if (!mesh) return {};
  const auto start = mesh->Nearest(from);
  const auto end = mesh->Nearest(to);
  if (!start || !end) return {};
  const WalkMesh::Route route = mesh->FindRoute(*start, *end);
  // Uses route.end rather than end->point, so a partial path stops on the last polygon reached.
  return {mesh->Corners(start->point, route.end, route.polygons.data(), static_cast<int>(route.polygons.size())),
          route.complete};
}

std::optional<Vec3> Navigation::NearestPoint(Vec3 point) {
  const WalkMesh* mesh = Crowd::Current().Mesh();
  const auto spot = mesh ? mesh->Nearest(point) : std::nullopt;
  return spot ? std::optional(spot->point) : std::nullopt;
}

Triangulation Navigation::Triangulate() {
  const WalkMesh* mesh = Crowd::Current().Mesh();
  return mesh ? mesh->Triangulate() : Triangulation{};
}

}  // namespace engine
