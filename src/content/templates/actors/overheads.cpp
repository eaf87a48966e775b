#include "content/templates/actors/overheads.h"

#include "content/art/palette.h"
#include "engine/animation/clip_player.h"
#include "engine/ui/canvas.h"
#include "engine/ui/image.h"
#include "engine/ui/text.h"

namespace content {
namespace {

using engine::Placement;

engine::Image& AddPlate(Object& parent, const Placement& placement, Color color) {
  auto& image = engine::UiRect::Create(parent, "plate", placement).Owner().Add<engine::Image>();
  image.color = color;
  return image;
}

}  // namespace

game::HpBar& AddHealthBar(Object& parent, float height, Color color, float width) {
  Object& object = parent.AddChild("HpBar", {0, height, 0});
  object.Add<engine::WorldCanvas>();
  Object& frame = AddPlate(object, Placement::Centered({}, {width, 14 + width / 12}), palette::kInk).Owner();
  auto& bar = object.Add<game::HpBar>();
  bar.fill = AddPlate(frame, Placement::Filling({4, 4}), color);
  return bar;
}

Object& AddBubble(Object& parent, float height, std::string text) {
  static const engine::SharedClip bob = engine::Clip::Loop(0.7F).Move("", {{0, {}}, {0.5F, {0, 0.45F, 0}}});
  Object& object = parent.AddChild("bubble", {0, height, 0});
  object.Add<engine::WorldCanvas>();
  object.Add<engine::ClipPlayer>(bob);
  AddPlate(object, Placement::Centered({0, -38}, {30, 30}), palette::kCream)
      .Owner()
      .SetLocalRotation(engine::Euler(0, 0, 45));
  const Vec2 size(50 + 26 * text.size(), 76);
  Object& plate = AddPlate(object, Placement::Centered({}, size), palette::kCream).Owner();
  auto& label = engine::UiRect::Create(plate, "text").Owner().Add<engine::Text>();
  label.text = std::move(text);
  label.color = palette::kRed;
  return object;
}

}  // namespace content
