/*
 * Turns shape calls into one growing list of coloured triangles. Each shape method appends faces
 * and returns a Piece, which remembers where they begin and the point they were placed at. A Piece
 * works on everything from there to the end of the list, so its calls must be chained before the
 * next shape is added. Most solids are stacks of corner rings that Loft skins, and Triangle drops
 * the faces that collapse.
 */
#include "content/art/model.h"

#include "engine/graphics/mesh_view.h"
#include "engine/math/random.h"

namespace content {
namespace {

using engine::Face;

template <class Mapping>
void MapCorners(std::span<Face> faces, Mapping map) {
  for (Face& face : faces) {
    for (Vec3* corner : {&face.a, &face.b, &face.c}) *corner = map(*corner);
  }
}

/// Chance that depends on a point alone, so that faces which share a corner move it alike.
engine::Random ChanceAt(Vec3 point) {
  // Coordinates are rounded to steps of 1/97 before they are mixed into the seed, which absorbs
  // most small rounding differences. The unsigned arithmetic wraps, so negative or large
  // coordinates are fine.
  std::uint64_t seed = 0;
  for (int axis = 0; axis < 3; ++axis)
    seed = seed * 1000003 + static_cast<std::uint64_t>(std::lround(point[axis] * 97));
  return engine::Random(seed);
}

std::vector<Vec3> Rectangle(Vec3 center, Vec2 size) {
  const Vec2 half = size / 2.0F;
  // The corners run from +z toward +x, the order Loft expects; reversed, the faces would look
  // inward.
  return {center + Vec3(half.x, 0, half.y), center + Vec3(half.x, 0, -half.y), center + Vec3(-half.x, 0, -half.y),
          center + Vec3(-half.x, 0, half.y)};
}

/// A rectangle with its corners cut off.
std::vector<Vec3> Octagon(Vec3 center, Vec2 size, float cut) {
  const Vec2 outer = size / 2.0F;
  // A cut of 0 makes pairs of corners coincide but still yields eight, so the ring can be joined
  // to a cut one.
  const Vec2 inner = outer - cut;
  std::vector<Vec3> ring{{inner.x, 0, outer.y},  {outer.x, 0, inner.y},   {outer.x, 0, -inner.y},
                         {inner.x, 0, -outer.y}, {-inner.x, 0, -outer.y}, {-outer.x, 0, -inner.y},
                         {-outer.x, 0, inner.y}, {-inner.x, 0, outer.y}};
  for (Vec3& corner : ring) corner += center;
  return ring;
}

/// Lays an upright piece along `direction`.
Piece LayAlong(Piece piece, Vec3 direction) {
  // The first turn tips the piece from +y to +z, and the second swings +z to `direction`. Both
  // work about the anchor, so the starting end stays put.
  return piece.Turn({90, 0, 0}).Turn(engine::EulerAngles(engine::LookRotation(direction)));
}

}  // namespace

Piece& Piece::Turn(Vec3 degrees) {
  const engine::Quat rotation = engine::Euler(degrees);
  MapCorners(Faces(), [&](Vec3 corner) { return anchor_ + rotation * (corner - anchor_); });
  return *this;
}

Piece& Piece::Move(Vec3 offset) {
  MapCorners(Faces(), [&](Vec3 corner) { return corner + offset; });
  // The anchor travels along, so a later Turn or Scale works about the new place. Add depends on
  // this.
  anchor_ += offset;
  return *this;
}

Piece& Piece::Scale(Vec3 factors) {
  MapCorners(Faces(), [&](Vec3 corner) { return anchor_ + factors * (corner - anchor_); });
  return *this;
}

Piece& Piece::Glow() {
  for (Face& face : Faces()) face.glow = true;
  return *this;
}

Piece& Piece::Paint(Color color) {
  for (Face& face : Faces()) face.color = color;
  return *this;
}

Piece& Piece::Paint(Vec3 direction, Color color) {
  for (Face& face : Faces()) {
    // With unit normals, 0.8 admits faces within about 37 degrees of the direction, so a 45 degree
    // bevel is left out.
    if (glm::dot(face.Normal(), engine::Normalized(direction)) > 0.8F) face.color = color;
  }
  return *this;
}

Piece& Piece::Mottle(float amount) {
  for (Face& face : Faces())
    face.color = face.color.Shaded(1 + ChanceAt(face.a + face.b + face.c).Range(-amount, amount));
  return *this;
}

Piece& Piece::Roughen(float distance) {
  MapCorners(Faces(), [&](Vec3 corner) { return corner + ChanceAt(corner).InsideUnitSphere() * distance; });
  return *this;
}

Piece& Piece::Mirror(Vec3 signs) {
  // Mirroring reverses the order of corners, so b and c are swapped to keep the face looking
  // outward. The loop runs over a copy because push_back may move the list's storage.
  for (const Face& face : Copy())
    faces_.push_back({face.a * signs, face.c * signs, face.b * signs, face.color, face.glow});
  return *this;
}

Piece& Piece::Repeat(int count, Vec3 step) {
  std::vector<Face> copy = Copy();
  // The count includes the original: Repeat(3) adds two copies, and 1 adds none. Copies join the
  // piece, so a MirrorX after Repeat(2) leaves four.
  for (int i = 1; i < count; ++i) {
    MapCorners(copy, [&](Vec3 corner) { return corner + step; });
    faces_.insert(faces_.end(), copy.begin(), copy.end());
  }
  return *this;
}

Piece& Piece::Around(int count) {
  const engine::Quat step = engine::Euler(0, 360 / static_cast<float>(count), 0);
  std::vector<Face> copy = Copy();
  for (int i = 1; i < count; ++i) {
    // Turns about the model's y axis rather than the anchor, so a piece must stand off that axis
    // to form a ring. Around(6) places copies every 60 degrees.
    MapCorners(copy, [&](Vec3 corner) { return step * corner; });
    faces_.insert(faces_.end(), copy.begin(), copy.end());
  }
  return *this;
}

Piece Model::Box(Vec3 center, Vec3 size, Color color) {
  const Vec3 rise{0, size.y / 2, 0};
  return Loft(center, {Rectangle(center - rise, {size.x, size.z}), Rectangle(center + rise, {size.x, size.z})}, color);
}

Piece Model::Block(Vec3 base, Vec3 size, Color color, Vec2 taper) {
  const Vec2 plan{size.x, size.z};
  // A taper of 0 collapses the top to a line or a point, as Gable does in z; Triangle discards the
  // empty faces.
  return Loft(base, {Rectangle(base, plan), Rectangle(base + Vec3(0, size.y, 0), plan * taper)}, color);
}

Piece Model::Rounded(Vec3 center, Vec3 size, float bevel, Color color) {
  const Vec2 plan{size.x, size.z};
  const Vec3 rise{0, size.y / 2, 0};
  // The middle ring lies `bevel` below the top, and the top ring is drawn in by the same amount on
  // every side, giving a 45 degree slope. The bottom edge stays sharp. The bevel should not exceed
  // half the width or depth.
  return Loft(center,
              {Octagon(center - rise, plan, bevel), Octagon(center + rise - Vec3(0, bevel, 0), plan, bevel),
               Octagon(center + rise, plan - 2 * bevel, 0)},
              color);
}

Piece Model::Lathe(Vec3 base, const std::vector<Vec2>& profile, Color color, int sides) {
  std::vector<Ring> rings;
  for (const Vec2& point : profile) {
    Ring& ring = rings.emplace_back();
    for (int i = 0; i < sides; ++i) {
      // The half step turns flats rather than corners toward the axes. The radius reaches to the
      // corners, so with 8 sides the flats lie at about 0.92 of it.
      const float angle = (static_cast<float>(i) + 0.5F) * 2 * engine::kPi / static_cast<float>(sides);
      ring.push_back(base + Vec3(point.x * std::sin(angle), point.y, point.x * std::cos(angle)));
    }
  }
  return Loft(base, rings, color);
}

Piece Model::Cylinder(Vec3 base, float radius, float height, Color color, int sides) {
  return Lathe(base, {{radius, 0}, {radius, height}}, color, sides);
}

Piece Model::Cone(Vec3 base, float radius, float height, Color color, int sides) {
  return Lathe(base, {{radius, 0}, {0, height}}, color, sides);
}

Piece Model::Ball(Vec3 center, float radius, Color color, int sides) {
  // Six sides give 4 bands, so there are rings at 45, 90 and 135 degrees between the two poles. At
  // least 2 bands are kept, or there would be no ring between the poles.
  const int bands = std::max(2, (sides + 2) / 2);
  std::vector<Vec2> profile{{0, -radius}};
  for (int i = 1; i < bands; ++i) {
    const float angle = engine::kPi * static_cast<float>(i) / static_cast<float>(bands);
    profile.emplace_back(radius * std::sin(angle), -radius * std::cos(angle));
  }
  profile.emplace_back(0, radius);
  return Lathe(center, profile, color, sides);
}

Piece Model::Beam(Vec3 from, Vec3 to, Vec2 section, Color color) {
  return LayAlong(Block(from, {section.x, engine::Distance(from, to), section.y}, color), to - from);
}

Piece Model::Rod(Vec3 from, Vec3 to, float radius, Color color, int sides) {
  return LayAlong(Cylinder(from, radius, engine::Distance(from, to), color, sides), to - from);
}

Piece Model::Roof(Vec3 base, Vec3 size, Color color, float thickness) {
  constexpr int kCourses = 3;
  const Vec3 eave{0, 0, size.z / 2};
  const Vec3 ridge{0, size.y, 0};
  Model roof;
  for (int i = 0; i < kCourses; ++i) {
    // Each course rides a little on the one below it.
    const Vec3 low = engine::Lerp(eave, ridge, static_cast<float>(i) / kCourses) + Vec3(0, thickness * 0.5F, 0);
    const Vec3 high = engine::Lerp(eave, ridge, static_cast<float>(i + 1) / kCourses);
    // Each course is 0.02 narrower than the one before, so their end faces do not coincide. With a
    // depth of 4.5 and a height of 1.5, the first course runs from z = 2.25 to 1.5 and rises to
    // 0.5.
    roof.Beam(low, high, {size.x - 0.02F * static_cast<float>(i), thickness}, color.Shaded(i % 2 == 0 ? 1 : 0.93F))
        .MirrorZ();
  }
  roof.Box(ridge + Vec3(0, thickness * 0.4F, 0), {size.x + 0.1F, thickness, thickness * 2}, color.Shaded(0.8F));
  return Add(roof, base);
}

Piece Model::Extrude(Vec3 center, const std::vector<Vec2>& outline, float depth, Color color) {
  // Made before any face is added, so that it starts at the first of them. The pieces returned by
  // Polygon below are dropped.
  const Piece piece(faces_, center);
  const Vec3 half{0, 0, depth / 2};
  for (std::size_t i = 0; i < outline.size(); ++i) {
    const Vec3 a = center + Vec3(outline[i], 0);
    const Vec3 b = center + Vec3(outline[(i + 1) % outline.size()], 0);
    // Front and back are fans about the centre, which is why the whole outline must be visible
    // from it. The back takes its corners in reverse to look toward -z.
    Triangle(center + half, a + half, b + half, color);
    Triangle(center - half, b - half, a - half, color);
    Polygon({a - half, b - half, b + half, a + half}, color);
  }
  return piece;
}

Piece Model::Polygon(const std::vector<Vec3>& corners, Color color) {
  const Piece piece(faces_, corners.front());
  // Fans out from the first corner, so the polygon must be convex. Fewer than three corners add
  // nothing, but an empty list is not allowed because front() is read first.
  for (std::size_t i = 2; i < corners.size(); ++i) Triangle(corners[0], corners[i - 1], corners[i], color);
  return piece;
}

Piece Model::Decal(Vec3 center, Vec2 size, Color color) {
  const Piece piece(faces_, center);
  const Vec3 x{size.x / 2, 0, 0};
  const Vec3 y{0, size.y / 2, 0};
  Polygon({center - x - y, center + x - y, center + x + y, center - x + y}, color);
  return piece;
}

Piece Model::Add(const Model& other, Vec3 at) {
  Piece piece(faces_, engine::kZero);
  // `other` must be a different model, since a vector cannot insert a range of its own elements.
  faces_.insert(faces_.end(), other.faces_.begin(), other.faces_.end());
  return piece.Move(at);
}

Piece Model::All() {
  Piece piece(faces_, engine::kZero);
  piece.first_ = 0;
  return piece;
}

Piece Model::Loft(Vec3 anchor, const std::vector<Ring>& rings, Color color) {
  const Piece piece(faces_, anchor);
  // The bottom ring is reversed so that its lid looks down; the top one is used as it stands and
  // looks up. There must be at least one ring.
  Polygon({rings.front().rbegin(), rings.front().rend()}, color);
  for (std::size_t level = 1; level < rings.size(); ++level) {
    const Ring& below = rings[level - 1];
    const Ring& above = rings[level];
    for (std::size_t i = 0; i < below.size(); ++i) {
      // Wraps round to close the skin. The count comes from the lower ring and also indexes the
      // upper one, so both need equally many corners.
      const std::size_t next = (i + 1) % below.size();
      Triangle(below[i], below[next], above[next], color);
      Triangle(below[i], above[next], above[i], color);
    }
  }
  Polygon(rings.back(), color);
  return piece;
}

void Model::Triangle(Vec3 a, Vec3 b, Vec3 c, Color color) {
  // The cross product's length is twice the triangle's area. Cone tips, ball poles and uncut
  // octagons yield triangles with no area and no usable normal, and they end here.
  if (engine::Length(glm::cross(b - a, c - a)) > 1e-6F) faces_.push_back({a, b, c, color});
}

Object& Show(Object& parent, std::string name, const Mesh& mesh, Vec3 at, Vec3 degrees) {
  Object& object = parent.AddChild(std::move(name), at);
  object.SetLocalRotation(engine::Euler(degrees));
  object.Add<engine::MeshView>(mesh);
  // Returns the new child, not the parent, so callers can go on to adjust it.
  return object;
}

}  // namespace content
