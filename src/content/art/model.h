#pragma once

#include <string>
#include <vector>

#include "engine/graphics/mesh.h"
#include "engine/scene/object.h"

namespace content {

using engine::Color;
using engine::Mesh;
using engine::Object;
using engine::Vec2;
using engine::Vec3;

/// The faces that were just added to a model. Its operations work about the point that the shape was placed at, and
/// hold only until the next shape is added.
class Piece {
 public:
  Piece& Turn(Vec3 degrees);
  Piece& Move(Vec3 offset);
  Piece& Scale(Vec3 factors);
  Piece& Scale(float factor) { return Scale(Vec3(factor)); }

  Piece& Glow();
  Piece& Paint(Color color);

  /// Paints the faces that look along `direction`: a lid, the cut end of a log.
  Piece& Paint(Vec3 direction, Color color);

  /// Shades each face by up to this share either way.
  Piece& Mottle(float amount = 0.05F);

  /// Pushes each corner by up to this distance, for rocks and foliage.
  Piece& Roughen(float distance);

  /// These add copies: mirrored in the model's x = 0 or z = 0, in a row, or evenly round the model's y axis.
  Piece& MirrorX() { return Mirror({-1, 1, 1}); }
  Piece& MirrorZ() { return Mirror({1, 1, -1}); }
  Piece& Repeat(int count, Vec3 step);
  Piece& Around(int count);

 private:
  friend class Model;

  Piece(std::vector<engine::Face>& faces, Vec3 anchor) : faces_(faces), first_(faces.size()), anchor_(anchor) {}

  std::span<engine::Face> Faces() { return std::span(faces_).subspan(first_); }
  std::vector<engine::Face> Copy() { return {Faces().begin(), Faces().end()}; }
  Piece& Mirror(Vec3 signs);

  std::vector<engine::Face>& faces_;
  std::size_t first_;
  Vec3 anchor_;
};

/// Builds a mesh from simple shapes with a colour per face. Make each mesh once and keep it:
///
///     static const Mesh mesh = [] {
///       Model model;
///       model.Block({0, 0, 0}, {4, 3, 4}, kRed);
///       model.Roof({0, 3, 0}, {4.6F, 1.5F, 4.6F}, kSlate);
///       return model.Build();
///     }();
class Model {
 public:
  Piece Box(Vec3 center, Vec3 size, Color color);

  /// A box that stands on `base`, its top scaled in x and z by `taper`.
  Piece Block(Vec3 base, Vec3 size, Color color, Vec2 taper = {1, 1});

  /// A box with its upright and upper edges cut back by `bevel`.
  Piece Rounded(Vec3 center, Vec3 size, float bevel, Color color);

  /// Spins points of (radius, height), from the bottom up, round the y axis. Ends that are not on it get a lid.
  Piece Lathe(Vec3 base, const std::vector<Vec2>& profile, Color color, int sides = 8);
  Piece Cylinder(Vec3 base, float radius, float height, Color color, int sides = 8);
  Piece Cone(Vec3 base, float radius, float height, Color color, int sides = 8);
  Piece Ball(Vec3 center, float radius, Color color, int sides = 6);

  /// From point to point. A beam's section is (width, thickness), and it lies on its width.
  Piece Beam(Vec3 from, Vec3 to, Vec2 section, Color color);
  Piece Beam(Vec3 from, Vec3 to, float width, Color color) { return Beam(from, to, {width, width}, color); }
  Piece Rod(Vec3 from, Vec3 to, float radius, Color color, int sides = 6);

  /// A solid wedge, and two boarded slopes to lay over one. The ridge runs along x.
  Piece Gable(Vec3 base, Vec3 size, Color color) { return Block(base, size, color, {1, 0}); }
  Piece Roof(Vec3 base, Vec3 size, Color color, float thickness = 0.25F);

  /// An outline in x and y, drawn out along z. It runs from +x toward +y, and all of it is in sight of its origin.
  Piece Extrude(Vec3 center, const std::vector<Vec2>& outline, float depth, Color color);

  /// One-sided: a convex polygon that faces cross(b - a, c - a), and a rectangle that faces +z.
  Piece Polygon(const std::vector<Vec3>& corners, Color color);
  Piece Decal(Vec3 center, Vec2 size, Color color);

  /// A copy of another model.
  Piece Add(const Model& other, Vec3 at = engine::kZero);

  /// Everything so far, about the origin.
  Piece All();

  const std::vector<engine::Face>& Faces() const { return faces_; }
  Mesh Build() const { return Mesh(faces_); }

 private:
  using Ring = std::vector<Vec3>;

  /// Skins rings of equally many corners, each running from +z toward +x, and closes both ends.
  Piece Loft(Vec3 anchor, const std::vector<Ring>& rings, Color color);
  void Triangle(Vec3 a, Vec3 b, Vec3 c, Color color);

  std::vector<engine::Face> faces_;
};

/// Adds a child that shows the mesh.
Object& Show(Object& parent, std::string name, const Mesh& mesh, Vec3 at = engine::kZero, Vec3 degrees = engine::kZero);

}  // namespace content
