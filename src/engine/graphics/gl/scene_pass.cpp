/*
 * Draws one camera's meshes and particles into a target, with shadows if a size is given. `Draw`
 * first sorts everything into lists of casters, solid, outlined and translucent items, then fills
 * the shadow map, clears the target and draws the lists in an order that depth testing and
 * blending depend on. `DrawItems` turns neighbouring items of the same mesh into one instanced
 * call. The lists are members that are refilled on each `Draw`, while the statistics add up until
 * `TakeStats`.
 */
#include "engine/graphics/gl/scene_pass.h"

#include "engine/graphics/gl/culling.h"
#include "engine/graphics/gl/particle_meshes.h"
#include "engine/graphics/gl/scene_shaders.h"
#include "engine/graphics/mesh_view.h"

namespace engine::gl {
namespace {

/// A software rasteriser fills pixels on other threads, but only for what has been flushed. Handing the scene over in
/// portions lets it work on one while this thread transforms the next.
constexpr std::size_t kTrianglesPerFlush = 8000;

Instance InstanceAt(const Transform& pose, Color tint, float flash = 0) {
  const Quat& turn = pose.rotation;
  return {pose.position, Clamp01(flash), {turn.x, turn.y, turn.z, turn.w}, pose.scale, ToVector(tint)};
}

/// The box around a mesh, as it stands in the world.
struct Box {
  // The mesh need not be centred on its origin, so the middle of its bounds is scaled and turned
  // along with it. `half` stays in the mesh's own axes and uses the absolute scale, as a mirrored
  // mesh would otherwise get negative extents.
  Box(const Mesh& mesh, const Transform& pose)
      : center(pose.position + pose.rotation * (pose.scale * (mesh.Min() + mesh.Max()) / 2.0F)),
        half(glm::abs(pose.scale) * (mesh.Max() - mesh.Min()) / 2.0F),
        radius(glm::length(half)),
        unturn(glm::conjugate(pose.rotation)) {}

  bool Touches(const Frustum& frustum) const {
    // The cheap sphere test comes first. Then each plane's normal is turned into the box's axes to
    // find how far the box reaches towards it: with `half` (1, 2, 3) and a normal along the box's
    // y axis, that is 2, so a centre 2 or more behind the plane is out. A radius of 0, from an
    // empty mesh or a zero scale, never touches.
    return radius > 0 && Reaches(frustum, center, radius) && std::ranges::all_of(frustum, [&](const Plane& plane) {
             return plane.SignedDistance(center) > -glm::dot(glm::abs(unturn * plane.normal), half);
           });
  }

  Vec3 center;
  Vec3 half;
  float radius;
  Quat unturn;
};

/// Brings the items of each mesh together, the nearest meshes first, so that what they hide is never shaded.
template <class Item>
void GroupByMesh(std::vector<Item>& items) {
  std::unordered_map<const void*, float> nearest;
  for (const Item& item : items) {
    float& distance = nearest.try_emplace(item.mesh->Key(), item.distance).first->second;
    distance = std::min(distance, item.distance);
  }
  // Every item takes the distance of its mesh's nearest one: A at 5 and 9 with B at 7 becomes A,
  // A, B. The key breaks ties, so that two meshes at the same distance do not interleave.
  for (Item& item : items) item.distance = nearest[item.mesh->Key()];
  std::ranges::stable_sort(items, {}, [](const Item& item) { return std::pair(item.distance, item.mesh->Key()); });
}

}  // namespace

ScenePass::ScenePass()
    : depth_({shaders::kPlacing, shaders::kDepthVertex}, {shaders::kDepthFragment}),
      lit_({shaders::kPlacing, shaders::kLitVertex}, {shaders::kLitFragment}),
      shadowless_({shaders::kPlacing, shaders::kLitVertex}, {shaders::kShadowlessFragment}),
      silhouette_({shaders::kPlacing, shaders::kSilhouetteVertex}, {shaders::kSilhouetteFragment}) {}

void ScenePass::Draw(const Camera& camera, const Target& target, int shadow_size) {
  const Lighting lighting = camera.lighting.value_or(Sky::Current());
  const Vec3 sun_direction = Normalized(lighting.sun_direction);
  const Vec2 size = target.Size();
  const Mat4 view_projection = camera.ViewProjection(size.x / size.y);
  const bool shadows = shadow_size > 0;
  const Mat4 sun_view = shadows ? ShadowMap::SunView(camera, view_projection, sun_direction, shadow_size) : Mat4(1);
  const Frustum view = FrustumOf(view_projection);
  const Frustum sunlit = FrustumOf(sun_view);

  store_.Sweep();
  // Items point at meshes that others own, so none may be kept from an earlier call.
  for (auto* list : {&casters_, &solid_, &outlined_, &translucent_}) list->clear();
  GatherMeshes(camera, view, shadows ? &sunlit : nullptr);
  GatherParticles(camera, view);

  // Sets all of this anew, because the end of `DrawSeen` and `QuadBatch::Flush` leave blending on,
  // and the latter also turns culling off.
  glDisable(GL_BLEND);
  glEnable(GL_DEPTH_TEST);
  glDepthFunc(GL_LEQUAL);
  glEnable(GL_CULL_FACE);
  glFrontFace(GL_CW);
  // The shadow map must be finished before the lit program reads it, and before `Clear` binds the
  // target for the rest of the pass.
  if (shadows) DrawShadows(sun_view, shadow_size);

  target.Clear(camera.inset ? Color{0, 0, 0, 0} : lighting.background);
  shadow_map_.BindForReading();
  const Program& program = shadows ? lit_ : shadowless_;
  program.Use();
  program.Set("view_projection", view_projection);
  program.Set("to_shadow_map", sun_view);
  // The light's direction points away from the sun, and the shader wants the way towards it.
  program.Set("to_sun", -sun_direction);
  program.Set("sun", lighting.sun);
  program.Set("sky", lighting.sky);
  program.Set("ground", lighting.ground);
  DrawSeen(program, view_projection, camera.Position());
}

void ScenePass::GatherMeshes(const Camera& camera, const Frustum& view, const Frustum* sun_view) {
  const Vec3 eye = camera.Position();
  for (const MeshView* shown : MeshView::AllLive()) {
    if (!shown->mesh || shown->tint.a <= 0 || !camera.layers.Contains(shown->Owner().GetLayer())) continue;
    const Transform& pose = shown->Owner().World();
    const Box box(shown->mesh, pose);
    // Tested apart from `seen`, since a mesh outside the view can still throw its shadow into it.
    // Anything with an alpha below 1 casts none.
    const bool casts = sun_view && shown->casts_shadow && shown->tint.a >= 1 && box.Touches(*sun_view);
    const bool seen = box.Touches(view);
    if (!casts && !seen) continue;

    Item item{&shown->mesh, Distance(eye, box.center), InstanceAt(pose, shown->tint, shown->flash)};
    if (casts) casters_.push_back(item);
    if (!seen) continue;
    // Counts only what is seen. The calls that draw shadows do enter `mesh_calls`, though.
    stats_.triangles += static_cast<int>(shown->mesh.Faces().size());
    if (shown->tint.a < 1 || shown->mesh.HasTranslucentFaces()) {
      translucent_.push_back(item);
    } else {
      // What casts no shadow is mostly ground, which lies behind everything else however near its middle is.
      if (!shown->casts_shadow) item.distance += camera.far_distance;
      (shown->silhouette ? outlined_ : solid_).push_back(item);
    }
  }
}

void ScenePass::GatherParticles(const Camera& camera, const Frustum& view) {
  for (const Ref<Particles>& emitter : Particles::AllAlive()) {
    if (!emitter || !camera.layers.Contains(emitter->Owner().GetLayer())) continue;
    const Mesh& mesh = ParticleMesh(emitter->style.shape, emitter->style.glows);
    // One distance for all of an emitter's particles keeps them in one call.
    const float distance = Distance(camera.Position(), emitter->Position());
    for (const Particle& particle : emitter->Live()) {
      // The size serves as the radius. That covers each shape, as even a cube's corners lie only
      // 0.87 of its size from the middle.
      if (particle.size <= 0 || !Reaches(view, particle.position, particle.size)) continue;
      const Instance instance = InstanceAt({particle.position, particle.rotation, Vec3(particle.size)}, particle.color);
      (particle.color.a < 1 ? translucent_ : solid_).push_back({&mesh, distance, instance});
      stats_.triangles += static_cast<int>(mesh.Faces().size());
    }
  }
}

void ScenePass::DrawShadows(const Mat4& sun_view, int size) {
  shadow_map_.Begin(size);
  depth_.Use();
  depth_.Set("view_projection", sun_view);
  // The distances are still those from the camera, not from the sun. Here the grouping matters for
  // the number of calls.
  GroupByMesh(casters_);
  DrawItems(casters_);
  shadow_map_.End();
}

void ScenePass::DrawSeen(const Program& program, const Mat4& view_projection, Vec3 eye) {
  // Solid items go first, as their depths decide where the silhouettes show and which translucent
  // parts are hidden.
  GroupByMesh(solid_);
  DrawItems(solid_);

  silhouette_.Use();
  silhouette_.Set("view_projection", view_projection);
  silhouette_.Set("eye", eye);
  glDepthMask(GL_FALSE);
  // Passes only where something nearer has been drawn already, so the silhouette appears just on
  // the hidden parts. It has to precede the outlined meshes' own depths, and it writes none
  // itself.
  glDepthFunc(GL_GREATER);
  DrawItems(outlined_);
  glDepthFunc(GL_LEQUAL);
  glDepthMask(GL_TRUE);
  // A program keeps its uniforms while another is in use, so those set in `Draw` still hold.
  program.Use();
  DrawItems(outlined_);

  glEnable(GL_BLEND);
  glBlendFunc(GL_ONE, GL_ONE_MINUS_SRC_ALPHA);
  glDepthMask(GL_FALSE);
  // Blending needs the farthest first, so these are not grouped by mesh. The stable sort keeps an
  // emitter's particles, which share one distance, side by side.
  std::ranges::stable_sort(translucent_, std::greater(), &Item::distance);
  DrawItems(translucent_);
}

void ScenePass::DrawItems(std::span<const Item> items) {
  for (std::size_t i = 0; i < items.size(); ++i) {
    run_.push_back(items[i].instance);
    // Compares the meshes themselves rather than the pointers, since each view has its own `mesh`
    // member. The run goes on while the next item matches.
    if (i + 1 < items.size() && *items[i + 1].mesh == *items[i].mesh) continue;
    store_.Draw(*items[i].mesh, run_);
    ++stats_.mesh_calls;
    // 50 instances of 200 faces make 10000 triangles, which is enough for a flush. Smaller runs
    // add up, even across calls, and a single run is never split.
    unsent_ += run_.size() * items[i].mesh->Faces().size();
    run_.clear();
    if (unsent_ < kTrianglesPerFlush) continue;
    glFlush();
    unsent_ = 0;
  }
}

}  // namespace engine::gl
