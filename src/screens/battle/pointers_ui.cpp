#include "screens/battle/pointers_ui.h"

#include <limits>
#include <span>

#include "engine/graphics/camera.h"
#include "engine/ui/image.h"
#include "engine/ui/ui_rect.h"

namespace game {

using engine::Vec2;
using engine::Vec3;

namespace {

constexpr std::size_t kSidePlanes = 4;

/// How far the ray runs before it meets a side of the view.
float DistanceToEdge(const engine::Frustum& planes, const engine::Ray& ray) {
  float nearest = std::numeric_limits<float>::max();
  for (const engine::Plane& side : std::span(planes).first(kSidePlanes))
    nearest = std::min(nearest, side.Cast(ray).value_or(nearest));
  return nearest;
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
  for (const Indicator& known : targets) {
    if (known.target->IsPointerActive()) {
      Place(*known.panel, known.target->GetTransform().Position());
    } else if (known.panel->IsActive()) {
      known.panel->Hide();
    }
  }
}

void PointersUI::Place(PointerTargetPanel& panel, Vec3 target) {
  const Vec3 hero = player->Position();
  const engine::Ray ray{hero, engine::Normalized(target - hero)};
  const float to_edge = DistanceToEdge(curCamera->FrustumPlanes(), ray);
  if (to_edge >= engine::Distance(hero, target)) {
    panel.Hide();
    return;
  }

  panel.Show();  // First, since a rectangle finds its anchor only once it is on.
  engine::Object& marker = panel.Owner();
  marker.SetPosition({Vec2(curCamera->WorldToScreen(ray.At(to_edge))), 0});
  auto& rect = marker.Require<engine::UiRect>();
  rect.SetAnchoredPosition(glm::clamp(rect.AnchoredPosition(), Vec2(0), rectTransform->Size()));
  if (PointerPanelMode == PointerPanelMode::Arrow) {
    const Vec2 away = Vec2(marker.Position()) - Vec2(curCamera->WorldToScreen(hero));
    marker.SetRotation(engine::AngleAxis(engine::Degrees(std::atan2(away.y, away.x)), engine::kForward));
  }
}

void PointersUI::RemoveIf(const std::function<bool(const Indicator&)>& unwanted) {
  std::erase_if(targets, [&unwanted](const Indicator& known) {
    if (!unwanted(known)) return false;
    if (known.panel) known.panel->Owner().Destroy();
    return true;
  });
}

}  // namespace game
