/*
 * Builds the tutorial's pointers and ties them to the scene. There are two guides: one is given a
 * template to build its markers from, the other gets a single marker straight away, and both use
 * the same ring, arrow and line helpers. AddTutor hangs them under the given parent and enters the
 * tutor in the scene. The scene's player has to be set before that call, since the player's object
 * is handed to the first guide.
 */
#include "content/levels/guide.h"

#include "content/art/icons.h"
#include "content/art/palette.h"
#include "content/art/theme.h"
#include "core/level/game_scene.h"
#include "engine/animation/clip_player.h"
#include "engine/graphics/line_view.h"
#include "engine/graphics/mesh_view.h"
#include "player/hero/player.h"
#include "screens/tutorial/collectable_spawner.h"
#include "screens/tutorial/fades_as_he_nears.h"
#include "screens/tutorial/lifts_over_signs.h"
#include "screens/tutorial/supply_guide.h"
#include "screens/tutorial/tutor.h"

namespace content {
namespace {

// FixGenerator's value is the highest index the step list gets, so a step numbered above it would
// have no slot.
constexpr int kStepCount = static_cast<int>(game::TutorStep::FixGenerator) + 1;
constexpr float kLineHeight = 0.35F;
constexpr float kArrowHeight = 5.5F;

/// A ring on the ground and, over it, an arrow that is drawn flat: from above, a solid one is only a lump.
void AddPointer(Object& parent) {
  // Static, so every pointer shares one mesh and one pair of clips, made at the first call. At
  // radius 2.5 a sixteenth of the circle is about 0.98 long and a piece is 1.05, so the pieces
  // overlap into a closed ring.
  static const Mesh ring = [] {
    Model model;
    model.Box({0, 0.3F, 2.5F}, {1.05F, 0.02F, 0.3F}, palette::kGold).Glow().Around(16);
    return model.Build();
  }();
  static const engine::SharedClip pulse = engine::Clip::Loop(0.9F).Scale("", {{0, engine::kOne}, {0.5F, Vec3(1.18F)}});
  // Length and key times match the pulse, so the arrow reaches the far end of its bob just as the
  // ring is widest.
  static const engine::SharedClip bob = engine::Clip::Loop(0.9F).Move("", {{0, {}}, {0.5F, {0, 1.6F, 0}}});
  Object& circle = Show(parent, "ring", ring);
  circle.Require<engine::MeshView>().casts_shadow = false;
  circle.Add<engine::ClipPlayer>(pulse);
  Object& lift = parent.AddChild("lift");
  Object& sign = ui::WorldSign(lift, "arrow", {0, kArrowHeight, 0});
  lift.Add<game::LiftsOverSigns>(parent, sign, kArrowHeight);
  sign.Add<engine::ClipPlayer>(bob);
  Object& arrow = ui::Picture(sign, icons::Arrow(), ui::At(0, 0, 130, 130), ui::kYellow).Owner();
  arrow.SetLocalRotation(engine::Euler(0, 0, -90));
  arrow.Add<game::FadesAsHeNears>(parent);
}

void BuildMarker(Object& marker) {
  marker.Add<game::Collectable>();
  // The marker is spawned lying flat.
  Object& upright = marker.AddChild("upright");
  upright.SetLocalRotation(engine::Euler(-90, 0, 0));
  AddPointer(upright);
}

engine::LineView& AddLine(Object& parent) {
  auto& line = parent.AddChild("line").Add<engine::LineView>();
  line.width = 1.1F;
  line.color = engine::kWhite;
  line.arrow_spacing = 1.8F;
  line.arrow_speed = 3;
  return line;
}

void AddSupplyGuide(Object& parent) {
  auto& guide = parent.AddChild("supply guide").Add<game::SupplyGuide>();
  guide.marker = guide.Owner().AddChild("marker");
  // Marker and line start out inactive, while the guide that holds them stays active.
  guide.marker->SetActive(false);
  AddPointer(*guide.marker);
  guide.line = AddLine(guide.Owner());
  guide.line->SetActive(false);
  guide.line_height = kLineHeight;
}

}  // namespace

game::Tutor& AddTutor(Object& parent, game::GameScene& scene) {
  auto& guide = parent.AddChild("guide").Add<game::CollectableSpawner>();
  guide.Template = {"guide marker", BuildMarker};
  guide.Player = scene.Player->Owner();
  guide.PathHeightOffset = kLineHeight;
  guide.PathUpdateSpeed = 0.05F;
  guide.SetActive(false);
  guide.Path = AddLine(guide.Owner());
  AddSupplyGuide(parent);

  auto& tutor = parent.AddChild("tutor").Add<game::Tutor>();
  tutor.Steps.resize(kStepCount);
  tutor.CollectableSpawner = guide;
  scene.Tutor = tutor;
  return tutor;
}

}  // namespace content
