#pragma once

#include "core/forms/ui_form.h"
#include "engine/graphics/sprite.h"

namespace engine {
class Animator;
class Image;
class Text;
}  // namespace engine

namespace game {

/// Shows what was received, with game time stopped, and goes by itself.
class GiftPanel : public UIForm {
 public:
  engine::Ref<engine::Image> image;
  engine::Ref<engine::Text> count;
  engine::Ref<engine::Animator> box, gift;  // On real time.

  void Inform(int c, const engine::Sprite& s);

 private:
  void HideInternal() override;
  void EachFrame() override;
  void WhenDisabled() override;

  void SetOpen(bool open);
  engine::Routine Present();
};

}  // namespace game
