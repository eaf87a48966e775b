/*
 * Merges the meshes of an object's tree into one on the object itself, and plays an animation on
 * request for trying it out.
 */
#include "core/helpers/scene_tools.h"

#include "engine/animation/animator.h"
#include "engine/animation/clip_player.h"
#include "engine/graphics/mesh_view.h"

namespace game {

void CoblineMeshes::CoblineMeshesStart() {
  std::vector<engine::Face> faces;
  for (const engine::MeshView* view : Owner().GetAllInTree<engine::MeshView>()) {
    // Into this object's space, so that nothing moves wherever it stands.
    const auto place = [&](engine::Vec3 corner) { return Owner().ToLocal(view->Owner().ToWorld(corner)); };
    for (const engine::Face& face : view->mesh.Faces()) {
      faces.push_back({place(face.a), place(face.b), place(face.c), face.color, face.glow});
    }
    // The object's own view stays on, since it is the one that shows the merged mesh.
    if (&view->Owner() != &Owner()) view->SetActive(false);
  }
  // Replaced only after the loop, which may still be reading this very mesh.
  Owner().Require<engine::MeshView>().mesh = engine::Mesh(std::move(faces));
  SetActive(true);
}

void AnimationTester_Animator::Init() {
  if (!animator) animator = Sibling<engine::Animator>();
}

void AnimationTester_Animator::Play() { animator->SetTrigger("Play"); }

void AnimationTester_Legacy::Init() {
  if (!anim) anim = Sibling<engine::ClipPlayer>();
}

void AnimationTester_Legacy::Play() { anim->Play(); }

}  // namespace game
