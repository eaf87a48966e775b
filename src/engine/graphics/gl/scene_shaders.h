/*
 * Holds the GLSL for drawing meshes three ways: depth alone, lit faces and pale silhouettes. The
 * placing text declares the mesh inputs and WorldPosition, so it has to come before each of the
 * vertex shaders when a program's source is put together. The lit vertex shader serves two
 * fragment shaders, one that asks the shadow map how much sun arrives and one that takes all of
 * it. Lit colours leave it already multiplied by alpha.
 */
#pragma once

namespace engine::gl::shaders {

// Scale applies first, then the turn, then the origin. Turned rotates by a quaternion without
// building a matrix, which keeps lengths only while the quaternion has unit length.
inline constexpr const char* kPlacing = R"(
layout(location = 0) in vec3 position;
layout(location = 1) in vec4 normal_and_glow;
layout(location = 2) in vec4 color;
layout(location = 3) in vec4 origin_and_flash;
layout(location = 4) in vec4 rotation;
layout(location = 5) in vec3 scale;
layout(location = 6) in vec4 tint;
uniform mat4 view_projection;

vec3 Turned(vec3 v) { return v + 2.0 * cross(rotation.xyz, cross(rotation.xyz, v) + rotation.w * v); }
vec4 WorldPosition() { return vec4(origin_and_flash.xyz + Turned(position * scale), 1.0); }
)";

inline constexpr const char* kDepthVertex = "void main() { gl_Position = view_projection * WorldPosition(); }";
inline constexpr const char* kDepthFragment = "void main() {}";

// A face has only two possible colours, so both are worked out per vertex and a pixel merely chooses.
inline constexpr const char* kLitVertex = R"(
uniform mat4 to_shadow_map;
uniform vec3 to_sun, sun, sky, ground;
flat out vec4 in_shade;
flat out vec3 in_sun;
out vec3 shadow_point;

vec3 Shown(vec3 light) {
  vec3 lit = color.rgb * tint.rgb * mix(sqrt(light), vec3(1.0), normal_and_glow.w);
  return mix(min(lit, 1.0), vec3(1.0), origin_and_flash.w) * color.a * tint.a;
}

void main() {
  vec4 world = WorldPosition();
  vec3 normal = normalize(Turned(normal_and_glow.xyz * scale.yzx * scale.zxy));
  vec3 ambient = mix(ground, sky, normal.y * 0.5 + 0.5);
  // Grazing light is cut off, since the shadow map cannot tell such a face from its own shadow.
  float facing = dot(normal, to_sun);
  in_shade = vec4(Shown(ambient), color.a * tint.a);
  in_sun = Shown(ambient + sun * facing * smoothstep(0.05, 0.25, facing));
  shadow_point = (to_shadow_map * world).xyz * 0.5 + 0.5;
  gl_Position = view_projection * world;
}
)";

// The lookup compares shadow_point.z with the stored depth and yields 0 for full shade up to 1 for
// full sun, so 0.5 gives the midpoint of the two colours. GLSL ES has no default precision for
// shadow samplers, hence the highp.
inline constexpr const char* kLitFragment = R"(
uniform highp sampler2DShadow shadow_map;
flat in vec4 in_shade;
flat in vec3 in_sun;
in vec3 shadow_point;
out vec4 pixel;
void main() { pixel = vec4(mix(in_shade.rgb, in_sun, texture(shadow_map, shadow_point)), in_shade.a); }
)";

// Faces turned from the sun still look shaded here, because their in_sun equals in_shade.
inline constexpr const char* kShadowlessFragment = R"(
flat in vec4 in_shade;
flat in vec3 in_sun;
out vec4 pixel;
void main() { pixel = vec4(in_sun, in_shade.a); }
)";

// Drawn a little nearer than it is, so that what it holds or brushes past does not count as hiding it.
inline constexpr const char* kSilhouetteVertex = R"(
uniform vec3 eye;
flat out vec3 shade;
void main() {
  vec4 world = WorldPosition();
  world.xyz += normalize(eye - world.xyz) * 2.0;
  shade = mix(color.rgb, vec3(0.75, 0.92, 1.0), 0.65);
  gl_Position = view_projection * world;
}
)";

inline constexpr const char* kSilhouetteFragment = R"(
flat in vec3 shade;
out vec4 pixel;
void main() { pixel = vec4(shade, 1.0); }
)";

}  // namespace engine::gl::shaders
