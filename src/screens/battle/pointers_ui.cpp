#include "screens/battle/pointers_ui.h"

#include <limits>
#include <numbers>
#include <span>

#include "engine/graphics/camera.h"
#include "engine/navigation/navigation.h"
#include "engine/scene/clock.h"
#include "engine/ui/button.h"
#include "engine/ui/canvas.h"
#include "engine/ui/image.h"
#include "engine/ui/ui_rect.h"
#include "screens/hud/menu_ui.h"

namespace game {

using engine::Vec2;
using engine::Vec3;

namespace {

constexpr std::size_t kSidePlanes = 4;

/// A path is found again this often, or as soon as the hero or the target has left the point it was found from.
constexpr double kWaySeconds = 0.25;
constexpr float kWayDrift = 0.5F;

/// The indicator leads to where the way will be about a short stroke on. Aimed so, a stroke that follows it cuts a turn
/// a little short, where one aimed at the turn itself would run on past it, and the next would have to come back.
constexpr float kLookAhead = 6;

/// An indicator this near a side of the view stands on it; one that covers a button moves along it by such steps.
constexpr float kOnTheEdge = 1;
constexpr float kShiftStep = 8;

bool IsWithin(const engine::Object& object, const engine::Object& root) {
  for (const engine::Object* up = &object; up; up = up->Parent()) {
    if (up == &root) return true;
  }
  return false;
}

/// How far the ray runs before it meets a side of the view.
float DistanceToEdge(const engine::Frustum& planes, const engine::Ray& ray) {
  float nearest = std::numeric_limits<float>::max();
  for (const engine::Plane& side : std::span(planes).first(kSidePlanes))
    nearest = std::min(nearest, side.Cast(ray).value_or(nearest));
  return nearest;
}

/// Where, at the side of the area, a drag from the hero's place walks him along that way. The stick turns a drag up
/// the screen into a walk toward -x and one to the right toward +z, whatever the slant of the view, so the indicator
/// stands on that line and not where the way is seen, which the view's depth bends toward the sides.
Vec2 OnTheEdgeToward(const engine::Rect& area, Vec3 hero_on_screen, Vec3 way) {
  const Vec2 from = glm::clamp(Vec2(hero_on_screen), area.min, area.max);
  const Vec2 drag = Vec2(way.z, -way.x) / std::max(engine::Length(engine::Flat(way)), 1e-6F);
  float reach = std::numeric_limits<float>::max();
  for (int axis = 0; axis < 2; ++axis) {
    if (drag[axis] > 0) reach = std::min(reach, (area.max[axis] - from[axis]) / drag[axis]);
    if (drag[axis] < 0) reach = std::min(reach, (area.min[axis] - from[axis]) / drag[axis]);
  }
  return reach < std::numeric_limits<float>::max() ? from + drag * reach : from;
}

}  // namespace

void PointerTargetArrow::UpdateView(IPointerTarget& target) {
  const auto* scene_target = dynamic_cast<const PointerTarget*>(&target);
  if (!scene_target || !scene_target->icon) return;
  icon->sprite = scene_target->icon;
  arrow->color = badge->color = scene_target->color;
}

void PointersUI::SetPlayer(engine::Object& hero, engine::Camera& cam) {
  player = hero;
  curCamera = cam;
  Show();
}

void PointersUI::AddTarget(IPointerTarget& bot) {
  const auto is_for_bot = [&bot](const Indicator& known) { return known.life && known.target == &bot; };
  if (std::ranges::any_of(targets, is_for_bot)) return;
  engine::Component& life = dynamic_cast<engine::Component&>(bot);
  PointerTargetPanel& panel = pointerTemplate.SpawnUnder(Owner());
  panel.OnShow.Add(life, [&panel, &bot](UIForm& /*form*/) { panel.UpdateView(bot); });
  targets.push_back({life, &bot, panel});
}

void PointersUI::RemoveTarget(IPointerTarget& bot) {
  RemoveIf([&bot](const Indicator& known) { return known.target == &bot; });
}

void PointersUI::Clear() {
  player = nullptr;
  curCamera = nullptr;
  RemoveIf([](const Indicator& /*known*/) { return true; });
}

void PointersUI::InitInternal() { rectTransform = Owner().Require<engine::UiRect>(); }

void PointersUI::EachLateFrame() {
  RemoveIf([](const Indicator& known) { return !known.life; });
  if (!player || !curCamera) return;
  // One that is not wanted now is not left standing where it was last placed.
  for (Indicator& known : targets) {
    if (known.target->IsPointerActive()) {
      Place(known);
    } else if (known.panel->IsActive()) {
      known.panel->Hide();
    }
  }
}

void PointersUI::Place(Indicator& known) {
  PointerTargetPanel& panel = *known.panel;
  const Vec3 target = known.target->GetTransform().Position();
  const Vec3 hero = player->Position();
  const engine::Frustum planes = curCamera->FrustumPlanes();
  if (DistanceToEdge(planes, {hero, engine::Normalized(target - hero)}) >= engine::Distance(hero, target)) {
    panel.Hide();
    known.way.clear();
    known.found_at = -1;
    return;
  }
  panel.Show();  // First, since a rectangle finds its anchor only once it is on.
  engine::Object& marker = panel.Owner();
  const Vec3 toward = known.target->PointsStraight() ? target : WayAhead(known, target);
  marker.SetPosition({OnTheEdgeToward(rectTransform->ScreenRect(), curCamera->WorldToScreen(hero), toward - hero), 0});
  auto& rect = marker.Require<engine::UiRect>();
  rect.SetAnchoredPosition(glm::clamp(rect.AnchoredPosition(), Vec2(0), rectTransform->Size()));
  KeepOffButtons(rect, known.kept);
  if (PointerPanelMode == PointerPanelMode::Arrow) {
    const Vec2 away = Vec2(marker.Position()) - Vec2(curCamera->WorldToScreen(hero));
    marker.SetRotation(engine::AngleAxis(engine::Degrees(std::atan2(away.y, away.x)), engine::kForward));
  }
}

// It turns with the way it points, and the corners of a turned rectangle are no longer its lower left and upper right;
// their distance is still the diagonal of its square.
engine::Rect PointersUI::Covered(const engine::UiRect& indicator) {
  const engine::Rect drawn = indicator.ScreenRect();
  const float half = glm::length(drawn.max - drawn.min) / (2 * std::numbers::sqrt2_v<float>);
  return {drawn.Center() - Vec2(half), drawn.Center() + Vec2(half)};
}

namespace {

bool Same(const engine::Rect& one, const engine::Rect& other) { return one.min == other.min && one.max == other.max; }

}  // namespace

void PointersUI::KeepOffButtons(engine::UiRect& rect, Indicator::Kept& kept) const {
  const engine::Object& screen = MenuUI::Instance->Canvas->Owner();
  std::vector<engine::Rect> keep_off;
  for (const engine::Button* button : engine::Button::AllLive()) {
    if (IsWithin(button->Owner(), screen) && !IsWithin(button->Owner(), Owner()))
      keep_off.push_back(button->Sibling<engine::UiRect>()->ScreenRect());
  }
  for (const engine::Ref<engine::UiRect>& clear : keepClearOf) {
    if (clear && clear->IsActive()) keep_off.push_back(clear->ScreenRect());
  }
  // Standing still among what stands still, as it mostly does from one frame to the next, it needs no new search.
  const engine::Rect wanted = Covered(rect);
  if (Same(wanted, kept.wanted) && std::ranges::equal(keep_off, kept.keep_off, Same)) {
    rect.SetAnchoredPosition(kept.placed);
    return;
  }
  SlideOff(rect, keep_off);
  kept = {wanted, std::move(keep_off), rect.AnchoredPosition()};
}

void PointersUI::SlideOff(engine::UiRect& rect, const std::vector<engine::Rect>& keep_off) const {
  const auto covers = [&] {
    const engine::Rect mine = Covered(rect);
    return std::ranges::any_of(keep_off, [&mine](const engine::Rect& other) {
      return mine.min.x < other.max.x && other.min.x < mine.max.x && mine.min.y < other.max.y &&
             other.min.y < mine.max.y;
    });
  };
  if (!covers()) return;
  const Vec2 size = rectTransform->Size();
  const Vec2 at = rect.AnchoredPosition();
  const bool on_a_side = at.x <= kOnTheEdge || at.x >= size.x - kOnTheEdge;
  const Vec2 along = on_a_side ? Vec2(0, 1) : Vec2(1, 0);
  for (float shift = kShiftStep; shift < std::max(size.x, size.y); shift += kShiftStep) {
    for (const float way : {1.0F, -1.0F}) {
      rect.SetAnchoredPosition(glm::clamp(at + way * shift * along, Vec2(0), size));
      if (!covers()) return;
    }
  }
  // A side that is buttons from end to end, as the row of them at the bottom can be: it stands just inside them.
  const Vec2 inward = on_a_side ? Vec2(at.x <= kOnTheEdge ? 1 : -1, 0) : Vec2(0, at.y <= kOnTheEdge ? 1 : -1);
  for (float shift = kShiftStep; shift < std::max(size.x, size.y); shift += kShiftStep) {
    rect.SetAnchoredPosition(glm::clamp(at + shift * inward, Vec2(0), size));
    if (!covers()) return;
  }
  rect.SetAnchoredPosition(at);
}

Vec3 PointersUI::WayAhead(Indicator& known, Vec3 target) {
  const Vec3 hero = player->Position();
  const double now = engine::Clock::RealNow();
  const bool moved = !known.way.empty() && (engine::Length(engine::Flat(known.way.front() - hero)) > kWayDrift ||
                                            engine::Length(engine::Flat(known.way_to - target)) > kWayDrift);
  if (moved || now - known.found_at >= kWaySeconds) {
    // One that cannot get all the way still leads as near as can be walked.
    known.way = engine::Navigation::FindPath(hero, target).corners;
    known.way_to = target;
    known.found_at = now;
  }
  // The way is followed from where he stands, however far the path was found from.
  float left = kLookAhead;
  Vec3 from = hero;
  for (std::size_t turn = 1; turn < known.way.size(); ++turn) {
    const Vec3 leg = engine::Flat(known.way[turn] - from);
    const float length = engine::Length(leg);
    if (length >= left) return from + leg * (left / length);
    left -= length;
    from = known.way[turn];
  }
  return target;
}

void PointersUI::RemoveIf(const std::function<bool(const Indicator&)>& unwanted) {
  std::erase_if(targets, [&unwanted](const Indicator& known) {
    if (!unwanted(known)) return false;
    if (known.panel) known.panel->Owner().Destroy();
    return true;
  });
}

}  // namespace game
