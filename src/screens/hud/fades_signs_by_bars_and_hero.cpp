/*
 * Sets the opacity of the live world signs anew each late frame. It first gathers the screen areas
 * that panels and buttons cover, then hides the signs inside them and fades the rest near the top,
 * the bottom buttons and the hero. Covers are kept in pixels, while distances are compared in
 * canvas units, so the canvas scale converts between them.
 */
#include "screens/hud/fades_signs_by_bars_and_hero.h"

#include <algorithm>
#include <cmath>
#include <vector>

#include "engine/graphics/camera.h"
#include "engine/platform/device.h"
#include "engine/ui/button.h"
#include "engine/ui/canvas.h"
#include "engine/ui/ui_rect.h"
#include "player/hero/player.h"
#include "player/hero/player_body.h"
#include "player/hero/stature.h"
#include "screens/hud/coins_form.h"
#include "screens/hud/menu_ui.h"

namespace game {
namespace {

constexpr float kHeroHeight = stature::kHeight - Player::kHoverHeight;  // Up to his hat, from where he stands.

// Goes from 0 at the hidden distance to 1 at the shown one: with 260 and 340, a distance of 300
// gives 0.5. The two limits must differ, or this divides by zero.
float Ramp(float from_edge, float hidden, float shown) {
  return std::clamp((from_edge - hidden) / (shown - hidden), 0.0F, 1.0F);
}

// Walks up the parents of the sign. The model is tested apart from the hero's own object, and may
// be unset.
bool IsHis(const engine::Object& sign, const Player& hero) {
  for (const engine::Object* object = &sign; object; object = object->Parent()) {
    if (object == &hero.Owner() || (hero.Model && object == &hero.Model->Owner())) return true;
  }
  return false;
}

float DistanceToSegment(engine::Vec2 point, engine::Vec2 from, engine::Vec2 to) {
  const engine::Vec2 run = to - from;
  // This is the squared length, which is what the projection divides by. When both ends coincide
  // it is 0, and the distance to that one point is returned.
  const float length = glm::dot(run, run);
  const float along = length > 0 ? std::clamp(glm::dot(point - from, run) / length, 0.0F, 1.0F) : 0;
  return glm::length(point - (from + along * run));
}

/// What a sign must not peek out around, in pixels: the panels that are up, with their titles, and the buttons.
void AddCovers(const engine::Object& element, float margin, std::vector<engine::Rect>& covers) {
  // An inactive element drops its whole subtree.
  if (!element.IsActive()) return;
  const auto* rect = element.Get<engine::UiRect>();
  if (rect && (element.Name() == "panel" || element.Get<engine::Button>())) {
    const engine::Rect drawn = rect->ScreenRect();
    covers.push_back({drawn.min - margin, drawn.max + margin});
    // Children of a covering element are not visited; the margin has to take in whatever reaches
    // beyond its rectangle.
    return;
  }
  for (const auto& child : element.Children()) AddCovers(*child, margin, covers);
}

}  // namespace

void FadesSignsByBarsAndHero::EachLateFrame() {
  const engine::Camera* camera = engine::Camera::Main();
  const MenuUI& menu = *MenuUI::Instance;
  const float scale = menu.Canvas->Scale();
  const engine::Vec2 screen = menu.Canvas->Size();
  const bool top = menu.coinsUI->IsActive();
  const bool bottom = menu.GameButtons->IsActive();
  const float floor = menu.GameButtons->Require<engine::UiRect>().ScreenRect().min.y / scale;
  const auto on_canvas = [camera, scale](engine::Vec3 point) {
    return engine::Vec2(camera->WorldToViewport(point)) * engine::Screen::Size() / scale;
  };
  const Player* hero = Hero().Get();
  std::vector<engine::Rect> covers;
  for (const engine::Canvas* canvas : engine::Canvas::InOrder())
    AddCovers(canvas->Owner(), cover_margin * scale, covers);
  for (engine::WorldCanvas* sign : engine::WorldCanvas::AllLive()) {
    // Starting from whole each frame lets a sign come back once nothing covers it, since the later
    // steps mostly just lower the value.
    sign->opacity = 1;
    // Without a camera nothing can be projected, so the signs stay whole.
    if (!camera) continue;
    const engine::Vec2 at = on_canvas(sign->Position());
    if (std::ranges::any_of(covers,
                            [pixel = at * scale](const engine::Rect& cover) { return cover.Contains(pixel); })) {
      sign->opacity = 0;
      // A covered sign is gone entirely, and no later ramp may raise it again.
      continue;
    }
    // Only the corners count at the top; a sign beside the middle, between the status column and
    // the counters, is left whole. Height is measured from the bottom, hence the subtraction.
    if (top && (at.x < left_strip || at.x > screen.x - counters_width))
      sign->opacity = Ramp(screen.y - at.y, top_hidden, top_shown);
    // With the foot of the buttons at 40, a sign is gone up to a height of 220 and whole from 300.
    // The minimum keeps the stronger of the two fades.
    if (bottom && std::abs(at.x - screen.x / 2) < buttons_half_width)
      sign->opacity = std::min(sign->opacity, Ramp(at.y - floor, bottom_hidden, bottom_shown));
    // What is drawn over everything must not hide him, but his own signs are for him to show.
    if (hero && sign->on_top && !IsHis(sign->Owner(), *hero)) {
      const engine::Vec3 feet = hero->Position();
      const float near = DistanceToSegment(at, on_canvas(feet), on_canvas(feet + kHeroHeight * engine::kUp));
      // Halfway between the limits, at 180, the ramp gives 0.5 and the factor is 0.25 + 0.75 * 0.5
      // = 0.625. It does not fall below the trace.
      sign->opacity = std::min(sign->opacity, hero_trace + (1 - hero_trace) * Ramp(near, hero_hidden, hero_shown));
    }
  }
}

void FadesSignsByBarsAndHero::WhenDisabled() {
  // Nothing else here would restore signs left faded by the last frame.
  for (engine::WorldCanvas* sign : engine::WorldCanvas::AllLive()) sign->opacity = 1;
}

}  // namespace game
