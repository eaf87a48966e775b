/*
 * Builds the hidden views in which prizes turn and chests burst open. A view pairs a form on the
 * canvas with a stage of models, which stands in the scene outside the canvas and carries its own
 * camera; the form's camera view is given that camera. Both public builders make the pair first,
 * then add hidden models to the stage and enter them in the reward's `Items`.
 */
#include "content/art/chests.h"
#include "content/art/items.h"
#include "content/screens/shops/parts.h"
#include "content/screens/shops/shops.h"
#include "engine/graphics/camera.h"
#include "engine/ui/camera_view.h"
#include "screens/rewards/win_reward.h"

namespace content {
namespace {

using engine::Clip;
using engine::kOne;

/// Each viewer's models stand on a stage of their own, this far below the last and out of every other view.
constexpr float kStageDepth = 1000;

// The rewards already found in the scene number the new stage: with none it stands at y = -1000,
// with one at y = -2000. The count is taken before this stage gets its own reward, so the stage
// does not count itself.
game::WinReward& AddStage(Object& scene) {
  const auto taken = static_cast<float>(scene.GetAllInTree<game::WinReward>().size());
  Object& stage = scene.AddChild("reward stage", {0, -kStageDepth * (taken + 1), 0});
  auto& reward = stage.Add<game::WinReward>();
  reward.Models = shops::Hidden(stage.AddChild("models"));

  Object& eye = stage.AddChild("camera", {0, 3.2F, 9});
  eye.LookAt(stage.Position());
  auto& camera = eye.Add<engine::Camera>();
  camera.inset = camera.orthographic = true;
  camera.far_distance = 20;
  camera.lighting = engine::Lighting{.sun_direction = {-0.5F, -0.75F, -0.45F}, .ground = {0.3F, 0.22F, 0.36F}};
  reward.camera = camera;
  return reward;
}

game::WinRewardUI& AddViewer(Object& parent, const ui::Placement& place) {
  Object& view = shops::Hidden(ui::Group(parent, "reward viewer", place));
  auto& form = view.Add<game::WinRewardUI>();
  // The stage becomes a sibling of the canvas's object, so `parent` must already hang under a
  // canvas, and that canvas must have a parent of its own.
  form.WinReward = AddStage(*parent.GetInParents<engine::Canvas>()->Owner().Parent());
  view.Add<engine::CameraView>().camera = form.WinReward->camera;
  return form;
}

/// It drops in, rattles and bursts open.
Clip Opening() {
  // The rattle ends at 0.62, before the squash at 0.67 and the lid's swing from 0.68. The event
  // falls at 0.85, after the lid's widest point at 0.8 and before it settles at 0.92.
  return Clip::Once(1.3F)
      .Move("chest", {{0, {0, 0.5F, 0}}, {0.14F, {}}, {0.66F, {}}, {0.76F, {0, 0.2F, 0}}, {0.88F, {}}})
      .Turn("chest", {{0, {0, -200, 0}},
                      {0.22F, {}},
                      {0.32F, {0, 0, 7}},
                      {0.4F, {0, 0, -8}},
                      {0.47F, {0, 0, 9}},
                      {0.54F, {0, 0, -9}},
                      {0.62F, {}}})
      .Scale("chest", {{0, Vec3(0.2F)},
                       {0.14F, kOne},
                       {0.2F, {1.12F, 0.85F, 1.12F}},
                       {0.28F, kOne},
                       {0.56F, kOne},
                       {0.67F, {1.15F, 0.8F, 1.15F}},
                       {0.76F, {0.95F, 1.08F, 0.95F}},
                       {0.88F, kOne}})
      .Turn("lid", {{0.68F, {}}, {0.8F, {-118, 0, 0}}, {0.92F, {-102, 0, 0}}})
      .Mark(0.85F, shops::ChestViewer::kOpened);
}

}  // namespace

game::WinRewardUI& AddRewardViewer(Object& parent) {
  static const std::array prizes{items::Coin().Build(), items::Diamond().Build(), items::Gear().Build(),
                                 items::Heart().Build()};
  game::WinRewardUI& form = AddViewer(parent, ui::At(0, 0, 900, 900));
  game::WinReward& reward = *form.WinReward;
  reward.RotateSpeed = 90;
  for (const Mesh& prize : prizes) {
    reward.Items.emplace_back(shops::Hidden(Show(*reward.Models, "prize", prize)));
    reward.Items.back()->SetLocalScale(1.6F);
  }
  return form;
}

shops::ChestViewer shops::AddChestViewer(Object& parent, const ui::Placement& place) {
  static const engine::SharedRepertoire moves = engine::Repertoire()
                                                    .When("state", 1, Opening(), {.fade = 0})
                                                    .Otherwise(Clip::Loop(1).Hold("lid", {}), {.fade = 0.25F});
  ChestViewer viewer{AddViewer(parent, place)};
  game::WinReward& reward = *viewer.form.WinReward;
  for (int kind = 0; kind < chests::kKindCount; ++kind) {
    Object& item = Hidden(reward.Models->AddChild("item", {0, -1.05F, 0}));
    item.SetLocalScale(0.92F);
    item.SetLocalRotation(engine::Euler(0, -20, 0));
    // The lid is a child of the chest, so it follows the drop and the rattle and needs keys for
    // its own swing alone. The names must match those in the clips.
    Show(Show(item, "chest", chests::Tub(kind).Build()), "lid", chests::Lid(kind).Build(), chests::kHinge);
    auto& animator = item.Add<engine::Animator>(moves);
    animator.real_time = true;
    reward.Items.emplace_back(item);
    viewer.chests.emplace_back(animator);
  }
  return viewer;
}

}  // namespace content
