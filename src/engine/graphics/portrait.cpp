/*
 * Paints a mesh into a bitmap on the CPU, behind a sprite that runs the work only when its pixels
 * are asked for. Faces are turned to the viewer, fitted to an enlarged square and rasterized
 * against a depth buffer. Those depths then show where to ink overlaps, before the outline is
 * added and the picture is reduced to its final size.
 */
#include "engine/graphics/portrait.h"

#include <limits>

namespace engine {
namespace {

constexpr int kOversampling = 2;
constexpr float kInfinity = std::numeric_limits<float>::infinity();

/// The faces as the viewer, who looks along +z, sees them.
std::vector<Face> Posed(const Mesh& mesh, const PortraitStyle& style) {
  // The rightmost turn acts first: yaw, then pitch, then roll. The viewer looks along +z and so
  // sees the -z side; the extra 180 degrees bring the mesh's +z side there.
  const Quat turn = AngleAxis(style.roll, kForward) * AngleAxis(-style.pitch, kRight) * AngleAxis(180 + style.yaw, kUp);
  std::vector<Face> faces;
  for (const Face& face : mesh.Faces()) {
    const Face posed{turn * face.a, turn * face.b, turn * face.c, face.color, face.glow};
    // A normal with negative z points back at the viewer; the other faces are dropped.
    if (posed.Normal().z < 0) faces.push_back(posed);
  }
  return faces;
}

void FitInto(std::vector<Face>& faces, float side, float margin) {
  Vec2 min(kInfinity);
  Vec2 max(-kInfinity);
  for (const Face& face : faces) {
    for (const Vec3& corner : {face.a, face.b, face.c}) {
      min = glm::min(min, Vec2(corner));
      max = glm::max(max, Vec2(corner));
    }
  }
  // The longer side decides, so proportions hold. With the default style, side is 384 and margin
  // 18, so a mesh 3 units across is scaled by 348 / 3 = 116. Depth takes the same scale and is
  // thus in pixels too.
  const float scale = (side - 2 * margin) / std::max(max.x - min.x, max.y - min.y);
  const Vec3 shift(side / 2 - (min + max) / 2.0F * scale, 0);
  for (Face& face : faces) {
    for (Vec3* corner : {&face.a, &face.b, &face.c}) *corner = *corner * scale + shift;
  }
}

Color Lit(const Face& face) {
  constexpr Vec3 kToLight{-0.2F, 0.6F, -0.77F};
  constexpr Color kShade{0.7F, 0.66F, 0.78F};
  constexpr Color kLight{1.24F, 1.22F, 1.14F};
  // Lerp holds the dot product to 0..1, so all faces turned away from the light get the same
  // shade.
  const Color color = face.glow ? face.color : face.color * Lerp(kShade, kLight, glm::dot(face.Normal(), kToLight));
  return color.WithAlpha(1);
}

void Rasterize(const Face& face, Bitmap& picture, std::vector<float>& depths) {
  const auto side = [](Vec2 from, Vec2 to, Vec2 point) {
    return (to.x - from.x) * (point.y - from.y) - (to.y - from.y) * (point.x - from.x);
  };
  // Twice the signed area. Dividing by it below makes the three shares add up to 1, and positive
  // inside for either winding.
  const float area = side(face.a, face.b, face.c);
  if (area == 0) return;
  const Color color = Lit(face);
  const glm::ivec2 min = glm::max(Vec2(glm::min(face.a, glm::min(face.b, face.c))), Vec2(0));
  const glm::ivec2 max = glm::min(Vec2(glm::max(face.a, glm::max(face.b, face.c))), picture.Size() - 1.0F);
  for (int y = min.y; y <= max.y; ++y) {
    for (int x = min.x; x <= max.x; ++x) {
      const Vec2 point = Vec2(x, y) + 0.5F;
      const Vec3 share =
          Vec3(side(face.b, face.c, point), side(face.c, face.a, point), side(face.a, face.b, point)) / area;
      // The small tolerance keeps rounding from leaving gaps along an edge that two faces share.
      if (std::min({share.x, share.y, share.z}) < -1e-5F) continue;
      const float depth = glm::dot(share, Vec3(face.a.z, face.b.z, face.c.z));
      float& nearest = depths[y * picture.Width() + x];
      // Smaller z is nearer. At equal depth the later face wins.
      if (depth > nearest) continue;
      nearest = depth;
      picture.At(x, y) = color;
    }
  }
}

/// Draws a thin line wherever a surface passes behind a much nearer one.
void InkOverlaps(Bitmap& picture, const std::vector<float>& depths, Color ink) {
  constexpr int kWidth = 2 * kOversampling;
  const int side = picture.Width();
  const float gap = static_cast<float>(side) * 0.05F;
  // The margin of kWidth keeps all four neighbours inside the buffer.
  for (int y = kWidth; y < side - kWidth; ++y) {
    for (int x = kWidth; x < side - kWidth; ++x) {
      const int here = y * side + x;
      // Empty pixels are infinitely far, so without this the ink would spill outside the shape.
      if (depths[here] == kInfinity) continue;
      const float nearest = std::min(
          {depths[here - kWidth], depths[here + kWidth], depths[here - kWidth * side], depths[here + kWidth * side]});
      // The ink falls on the farther surface. At a side of 384, a neighbour 4 pixels away must be
      // more than 19.2 nearer.
      if (nearest < depths[here] - gap) picture.Blend(x, y, ink.WithAlpha(0.55F));
    }
  }
}

Bitmap Paint(const Mesh& mesh, const PortraitStyle& style) {
  const int side = style.size * kOversampling;
  std::vector<Face> faces = Posed(mesh, style);
  FitInto(faces, static_cast<float>(side), (style.outline + 2) * kOversampling);

  Bitmap picture(side, side);
  std::vector<float> depths(side * side, kInfinity);
  for (const Face& face : faces) Rasterize(face, picture, depths);
  if (style.outline > 0) {
    InkOverlaps(picture, depths, style.ink);
    picture.Outline(style.outline * kOversampling, style.ink);
  }
  return picture.Resized(style.size, style.size);
}

}  // namespace

Sprite Portrait(std::function<Mesh()> make_mesh, const PortraitStyle& style) {
  return {style.size, style.size,
          [make = std::move(make_mesh), style](Bitmap& bitmap) { bitmap = Paint(make(), style); }};
}

Sprite Portrait(const Mesh& mesh, const PortraitStyle& style) {
  // The captured copy shares the faces and keeps them alive as long as the painter.
  return Portrait([mesh] { return mesh; }, style);
}

}  // namespace engine
