#pragma once

#include <vector>
#include "core/forms/ui_form.h"
#include "engine/math/geometry.h"
#include "engine/scene/template.h"
#include "screens/battle/pointer_target.h"

namespace engine {
class Camera;
class Image;
class Text;
class UiRect;
}  // namespace engine

namespace game {

enum class PointerPanelMode { Rect, Arrow };

/// One indicator. Anchor it to the lower left corner.
class PointerTargetPanel : public UIForm {
 public:
  virtual void UpdateView(IPointerTarget& target) = 0;
};

class PointerTargetBox : public PointerTargetPanel {
 public:
  void UpdateView(IPointerTarget& /*target*/) override {}
};

/// Points along its x axis. A scene target with an icon of its own is shown with that, in its colour.
class PointerTargetArrow : public PointerTargetBox {
 public:
  engine::Ref<engine::Image> arrow;
  engine::Ref<engine::Image> badge;
  engine::Ref<engine::Image> icon;

  void UpdateView(IPointerTarget& target) override;
};

/// Shows, at the edge of its rectangle, the way from the hero to each target that is out of view and wanted now. The
/// way is the one that can be walked: an indicator points along the path over the navigation mesh a little ahead of
/// him, so that a player who drags toward it gets there round whatever stands between; without a path, or for a target
/// that asks for it, straight at the target.
class PointersUI : public UIForm {
 public:
  engine::Template<PointerTargetPanel> pointerTemplate;
  game::PointerPanelMode PointerPanelMode = game::PointerPanelMode::Arrow;
  /// Besides the buttons, what the indicators keep off while it shows.
  std::vector<engine::Ref<engine::UiRect>> keepClearOf;

  void SetPlayer(engine::Object& hero, engine::Camera& cam);

  /// The target must be a component. Its indicator goes with it.
  void AddTarget(IPointerTarget& bot);
  void RemoveTarget(IPointerTarget& bot);
  void Clear();

  /// The square of the screen that an indicator covers, whichever way it is turned.
  static engine::Rect Covered(const engine::UiRect& indicator);

 private:
  struct Indicator {
    engine::Ref<engine::Component> life;
    IPointerTarget* target = nullptr;  // Valid while `life` is.
    engine::Ref<PointerTargetPanel> panel;
    std::vector<engine::Vec3> way;  // The path from where the hero stood when it was found.
    engine::Vec3 way_to;            // Where the target stood then.
    double found_at = -1;           // Real time.
    /// Where it last stood off what it keeps off: the same square among the same rectangles lands there again.
    struct Kept {
      engine::Rect wanted{};
      std::vector<engine::Rect> keep_off;
      engine::Vec2 placed{0};
    } kept;
  };

  engine::HookOrder Order() const override { return {.late = 20}; }  // After the camera has moved.
  void InitInternal() override;
  void EachLateFrame() override;

  void Place(Indicator& known);

  /// Slides the indicator along the edge of the view, the nearest way, off any button that it would cover, and off
  /// what it keeps clear of; where they fill that edge, inward off them.
  void KeepOffButtons(engine::UiRect& rect, Indicator::Kept& kept) const;
  void SlideOff(engine::UiRect& rect, const std::vector<engine::Rect>& keep_off) const;

  /// The point that the walk to the target reaches a short stroke from where the hero stands.
  engine::Vec3 WayAhead(Indicator& known, engine::Vec3 target);
  void RemoveIf(const std::function<bool(const Indicator&)>& unwanted);

  std::vector<Indicator> targets;
  engine::Ref<engine::Camera> curCamera;
  engine::Ref<engine::UiRect> rectTransform;
  engine::Ref<engine::Object> player;
};

}  // namespace game
