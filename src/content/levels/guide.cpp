#include "content/levels/guide.h"

#include "content/art/palette.h"
#include "core/level/game_scene.h"
#include "engine/animation/clip_player.h"
#include "engine/graphics/line_view.h"
#include "engine/graphics/mesh_view.h"
#include "player/hero/player.h"
#include "screens/tutorial/collectable_spawner.h"
#include "screens/tutorial/tutor.h"

namespace content {
namespace {

constexpr int kStepCount = static_cast<int>(game::TutorStep::FixGenerator) + 1;

void BuildMarker(Object& marker) {
  static const Mesh arrow = [] {
    Model model;
    model.Lathe({}, {{0, 0}, {1.15F, 1.4F}, {0.5F, 1.4F}, {0.5F, 2.6F}}, palette::kGold, 6).Mottle(0.12F).Glow();
    return model.Build();
  }();
  marker.Add<game::Collectable>();
  // The marker is spawned lying flat.
  Object& upright = marker.AddChild("upright");
  upright.SetLocalRotation(engine::Euler(-90, 0, 0));
  Object& pointer = Show(upright, "arrow", arrow, {0, 5, 0});
  pointer.Require<engine::MeshView>().silhouette = true;
  pointer.Add<engine::ClipPlayer>(
      engine::Clip::Loop(0.9F).Move("", {{0, {}}, {0.5F, {0, 1.2F, 0}}}).Spin("", {0, 60, 0}));
}

}  // namespace

game::Tutor& AddTutor(Object& parent, game::GameScene& scene) {
  auto& guide = parent.AddChild("guide").Add<game::CollectableSpawner>();
  guide.Template = {"guide marker", BuildMarker};
  guide.Player = scene.Player->Owner();
  guide.PathHeightOffset = 0.35F;
  guide.PathUpdateSpeed = 0.05F;
  guide.SetActive(false);

  auto& line = guide.Owner().AddChild("line").Add<engine::LineView>();
  line.width = 1.1F;
  line.color = engine::kWhite;
  line.arrow_spacing = 1.8F;
  line.arrow_speed = 3;
  guide.Path = line;

  auto& tutor = parent.AddChild("tutor").Add<game::Tutor>();
  tutor.Steps.resize(kStepCount);
  tutor.CollectableSpawner = guide;
  scene.Tutor = tutor;
  return tutor;
}

}  // namespace content
