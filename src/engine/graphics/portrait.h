#pragma once

#include <functional>

#include "engine/graphics/mesh.h"
#include "engine/graphics/sprite.h"

namespace engine {

/// How a mesh sits for its picture. With no turn at all it is seen from its +z side.
struct PortraitStyle {
  float yaw = -30;   // Turns the mesh about its y axis,
  float pitch = 20;  // then tips its top toward the viewer,
  float roll = 0;    // then turns the picture counter-clockwise.
  int size = 192;
  float outline = 7;  // In pixels.
  Color ink = Color::Hex(0x2b2738);
};

/// A square picture that the mesh fills, lit from the upper left and outlined. The mesh is made only when the
/// picture is first drawn.
Sprite Portrait(std::function<Mesh()> make_mesh, const PortraitStyle& style = {});
Sprite Portrait(const Mesh& mesh, const PortraitStyle& style = {});

}  // namespace engine
