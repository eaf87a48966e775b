/*
 * Hangs health bars and speech bubbles over actors as signs in the world, each a child of the
 * object it belongs to.
 */
#include "content/templates/actors/overheads.h"

#include "content/art/palette.h"
#include "content/art/theme.h"
#include "engine/animation/clip_player.h"

namespace content {

game::HpBar& AddHealthBar(Object& parent, float height, Color color, float width) {
  const ui::Bar bar = ui::WorldBar(parent, {0, height, 0}, color, width);
  auto& health = bar.root.Add<game::HpBar>();
  health.fill = bar.fill;
  return health;
}

// The pill grows by 26 for each byte of text: "Help" gives 60 + 4 * 26 = 164. The size is read
// before the text is moved into the note. The small plate, turned by 45 degrees, forms the
// bubble's tip.
Object& AddBubble(Object& parent, float height, std::string text) {
  static const engine::SharedClip bob = engine::Clip::Loop(0.7F).Move("", {{0, {}}, {0.5F, {0, 0.45F, 0}}});
  Object& sign = ui::WorldSign(parent, "bubble", {0, height, 0});
  sign.Add<engine::ClipPlayer>(bob);
  ui::Plate(sign, ui::At(0, -32, 44, 44), palette::kCream).Owner().SetLocalRotation(engine::Euler(0, 0, 45));
  Object& pill = ui::Pill(sign, ui::At(0, 0, 60 + 26.0F * text.size(), 76), palette::kCream).Owner();
  ui::Note(pill, std::move(text), ui::Inside(), 48).color = palette::kRed;
  return sign;
}

}  // namespace content
