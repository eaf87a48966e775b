#include "base/power/progress_energy.h"
#include "content/art/icons.h"
#include "content/levels/levels.h"
#include "content/screens/hud/hud.h"
#include "content/screens/hud/parts.h"
#include "core/forms/level_ui.h"
#include "core/level/game_scene.h"
#include "engine/graphics/camera.h"
#include "engine/platform/device.h"
#include "engine/ui/canvas.h"
#include "player/hero/player.h"
#include "player/hero/player_body.h"
#include "screens/battle/wave_count.h"
#include "screens/hud/coins_form.h"
#include "screens/hud/fermer_counters.h"
#include "screens/travel/mine_spavner_ui.h"
#include "screens/travel/train_progress_ui.h"
#include "screens/tutorial/quest_panels.h"

namespace content::hud {

namespace {

using ui::At;
namespace anchor = ui::anchor;

/// All of it stands in one strip beside the settings, and leaves the middle free for what comes down the road.
constexpr float kLeftEdge = 160;
constexpr Vec2 kRowSize{320, 84};
constexpr float kMiddle = kLeftEdge + kRowSize.x / 2;

/// Draws its element only while the resource bar shows. Switching it off instead would, on the way back, run the
/// enable hook of the kill counter, which offers a wave.
class DrawnWithResourceBar : public engine::Component {
  void EachLateFrame() override {
    Sibling<engine::UiRect>()->opacity = game::MenuUI::Instance->coinsUI->IsActive() ? 1 : 0;
  }
};

/// Fades whatever stands in the world as it passes under the top of the screen or the buttons at the bottom, where its
/// pieces would peek out between them as stray numbers.
class ClearOfTheBars : public engine::Component {
  // In canvas units: from the top of the screen, beside its middle, and from the foot of the buttons, below it.
  static constexpr float kTopHidden = 260;
  static constexpr float kTopShown = 340;
  static constexpr float kCountersWidth = 600;
  static constexpr float kBottomHidden = 180;
  static constexpr float kBottomShown = 260;
  static constexpr float kButtonsHalfWidth = 600;

  static float Ramp(float from_edge, float hidden, float shown) {
    return std::clamp((from_edge - hidden) / (shown - hidden), 0.0F, 1.0F);
  }

  engine::HookOrder Order() const override { return {.late = 30}; }

  // Also round the hero as drawn, in canvas units from his figure, down to a trace that still reads as there.
  static constexpr float kHeroHidden = 120;
  static constexpr float kHeroShown = 240;
  static constexpr float kHeroTrace = 0.25F;
  static constexpr float kHeroHeight = 3.2F;  // To above his hat.

  static bool IsHis(const engine::Object& sign, const game::Player& hero) {
    for (const engine::Object* object = &sign; object; object = object->Parent()) {
      if (object == &hero.Owner() || (hero.Model && object == &hero.Model->Owner())) return true;
    }
    return false;
  }

  static float DistanceToSegment(Vec2 point, Vec2 from, Vec2 to) {
    const Vec2 run = to - from;
    const float length = glm::dot(run, run);
    const float along = length > 0 ? std::clamp(glm::dot(point - from, run) / length, 0.0F, 1.0F) : 0;
    return glm::length(point - (from + along * run));
  }

  void EachLateFrame() override {
    const engine::Camera* camera = engine::Camera::Main();
    const game::MenuUI& menu = *game::MenuUI::Instance;
    const float scale = menu.Canvas->Scale();
    const Vec2 screen = menu.Canvas->Size();
    const bool top = menu.coinsUI->IsActive();
    const bool bottom = menu.GameButtons->IsActive();
    const float floor = menu.GameButtons->Require<engine::UiRect>().ScreenRect().min.y / scale;
    const auto on_canvas = [camera, scale](Vec3 point) {
      return Vec2(camera->WorldToViewport(point)) * engine::Screen::Size() / scale;
    };
    const game::GameScene* level = game::GameScene::Current();
    const game::Player* hero = level ? level->Player.Get() : nullptr;
    for (engine::WorldCanvas* sign : engine::WorldCanvas::AllLive()) {
      sign->opacity = 1;
      if (!camera) continue;
      const Vec2 at = on_canvas(sign->Position());
      if (top && (at.x < kLeftEdge + kRowSize.x + 40 || at.x > screen.x - kCountersWidth))
        sign->opacity = Ramp(screen.y - at.y, kTopHidden, kTopShown);
      if (bottom && std::abs(at.x - screen.x / 2) < kButtonsHalfWidth)
        sign->opacity = std::min(sign->opacity, Ramp(at.y - floor, kBottomHidden, kBottomShown));
      // What is drawn over everything must not hide him, but his own signs are for him to show.
      if (hero && sign->on_top && !IsHis(sign->Owner(), *hero)) {
        const Vec3 feet = hero->Position();
        const float near = DistanceToSegment(at, on_canvas(feet), on_canvas(feet + kHeroHeight * engine::kUp));
        const float shown = kHeroTrace + (1 - kHeroTrace) * Ramp(near, kHeroHidden, kHeroShown);
        sign->opacity = std::min(sign->opacity, shown);
      }
    }
  }

  void WhenDisabled() override {
    for (engine::WorldCanvas* sign : engine::WorldCanvas::AllLive()) sign->opacity = 1;
  }
};

/// A card with its icon over the left edge.
Object& AddRow(Object& list, std::string name, const engine::Sprite& icon, Color color) {
  Object& row = ui::Group(list, std::move(name), At(0, 0, kRowSize.x, kRowSize.y));
  Object& card = ui::Card(row, At(12, 0, kRowSize.x - 24, kRowSize.y), color).Owner();
  ui::Picture(card, icon, At(anchor::kLeft, 18, 6, 92, 92));
  ui::PopIn(card);
  return row;
}

Ratio AddCount(Object& row) { return AddRatio(row, {42, 6}, 216, 48); }

template <class Panel>
Panel& AddQuest(Object& list, const engine::Sprite& icon) {
  auto& panel = Hidden<Panel>(AddRow(list, "quest", icon, ui::kBlue));
  const Ratio count = AddCount(panel.Owner());
  panel.Cur = count.have;
  panel.Need = count.need;
  return panel;
}

void AddLevel(Object& top, game::MenuUI& menu) {
  Object& plate = ui::Pill(top, At(anchor::kTopLeft, kMiddle, -58, kRowSize.x - 10, 64)).Owner();
  menu.levelUI = plate.Add<game::LevelUI>();
  menu.levelUI->levelText = ui::Label(plate, "", ui::Inside(8), 48);
}

void AddPowerBar(Object& top, game::MenuUI& menu) {
  const ui::Bar bar = ui::AddBar(top, At(anchor::kTopLeft, kMiddle + 8, -121, kRowSize.x - 30, 44), ui::kYellow);
  ui::Picture(bar.root, icons::Bolt(), At(anchor::kLeft, 4, 0, 60, 60));
  auto& power = bar.root.Add<game::ProgressEnergy>();
  power.fill = bar.fill;
  power.levelText = ui::Label(bar.root, "Power", At(10, 0, 220, 44), 36);
  power.CurLevel = 1;
  menu.ProgressEnergy = power;
}

void AddKillCounter(Object& list, game::MenuUI& menu) {
  auto& kills = Hidden<game::WaveCount>(AddRow(list, "kills", icons::Enemy(), ui::kScarlet));
  const Ratio count = AddCount(kills.Owner());
  kills.Curent = count.have;
  kills.Max = count.need;
  menu.WaveCount = kills;
}

/// A card like the counts below it, so that it stands clear of the power bar, with its name over its bar.
void AddJourneyBar(Object& list, game::MenuUI& menu) {
  auto& journey = Hidden<game::TrainProgressUI>(AddRow(list, "journey", icons::MachinePart(0), ui::kAqua));
  journey.name = ui::Label(journey.Owner(), "", At(44, 15, 212, 34), 32);
  journey.fill = ui::AddBar(journey.Owner(), At(44, -19, 200, 24), ui::kYellow).fill;
  menu.TrainProgressUI = journey;
}

void AddMineStage(Object& list, game::MenuUI& menu) {
  auto& mine = Hidden<game::MineSpavnerUI>(AddRow(list, "mine stage", icons::Skull(), ui::kPurple));
  mine.spawners.assign(kNestsBehindDoor.begin(), kNestsBehindDoor.end());
  mine.spawners.push_back(0);
  mine.stageText = ui::Label(mine.Owner(), "", At(-14, 6, 128, 40), 36);
  const Ratio count = AddRatio(mine.Owner(), {102, 6}, 92, 40);
  mine.cur = count.have;
  mine.need = count.need;
  menu.MineSpavnerUI = mine;
}

void AddFarmerCountdown(Object& list, game::MenuUI& menu) {
  auto& countdown = Hidden<game::FermerCount>(AddRow(list, "farmer countdown", icons::Farmer(), ui::kGreen));
  ui::Label(countdown.Owner(), "Farmer in", At(2, 6, 150, 40), 32);
  countdown.counter = ui::Label(countdown.Owner(), "", At(116, 6, 56, 50), 44, ui::kYellow);
  menu.FermerCount = countdown;
}

}  // namespace

void AddStatus(Object& layer, game::MenuUI& menu) {
  Object& top = ui::Group(layer, "status");
  top.Add<DrawnWithResourceBar>();
  top.Add<ClearOfTheBars>();
  AddLevel(top, menu);
  AddPowerBar(top, menu);

  Object& list = List(top, "counts", anchor::kTopLeft, {kLeftEdge, -156}, kRowSize, 10);
  AddJourneyBar(list, menu);
  AddMineStage(list, menu);
  AddKillCounter(list, menu);
  menu.WoodQuestPanel = AddQuest<game::WoodQuestPanel>(list, icons::Log());
  menu.BoardQuestPanel = AddQuest<game::BoardQuestPanel>(list, icons::Board());
  menu.GearQuestPanel = AddQuest<game::GearQuestPanel>(list, icons::Gear());
  menu.DinamitQuestPanel = AddQuest<game::DinamitQuestPanel>(list, icons::Dynamite());
  AddFarmerCountdown(list, menu);
}

}  // namespace content::hud
