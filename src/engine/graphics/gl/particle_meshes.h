#pragma once

#include "engine/animation/particles.h"
#include "engine/graphics/mesh.h"

namespace engine::gl {

/// White, and about one unit across.
const Mesh& ParticleMesh(ParticleShape shape, bool glows);

}  // namespace engine::gl
