#include "base/power/progress_energy.h"
#include "content/art/icons.h"
#include "content/levels/levels.h"
#include "content/screens/hud/hud.h"
#include "content/screens/hud/parts.h"
#include "core/forms/level_ui.h"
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

constexpr Vec2 kRowSize{430, 104};

/// Draws its element only while the resource bar shows. Switching it off instead would, on the way back, run the
/// enable hook of the kill counter, which offers a wave.
class DrawnWithResourceBar : public engine::Component {
  void EachLateFrame() override {
    Sibling<engine::UiRect>()->opacity = game::MenuUI::Instance->coinsUI->IsActive() ? 1 : 0;
  }
};

/// A card with its icon over the left edge.
Object& AddRow(Object& list, std::string name, const engine::Sprite& icon, Color color) {
  Object& row = ui::Group(list, std::move(name), At(0, 0, kRowSize.x, kRowSize.y));
  Object& card = ui::Card(row, At(14, 0, kRowSize.x - 40, kRowSize.y), color).Owner();
  ui::Picture(card, icon, At(anchor::kLeft, 22, 8, 120, 120));
  ui::PopIn(card);
  return row;
}

Ratio AddCount(Object& row, float y = 6, float size = 60) { return AddRatio(row, {48, y}, 290, size); }

template <class Panel>
Panel& AddQuest(Object& list, const engine::Sprite& icon) {
  auto& panel = Hidden<Panel>(AddRow(list, "quest", icon, ui::kBlue));
  const Ratio count = AddCount(panel.Owner());
  panel.Cur = count.have;
  panel.Need = count.need;
  return panel;
}

void AddLevel(Object& top, game::MenuUI& menu) {
  Object& plate = ui::Pill(top, At(anchor::kTop, 0, -68, 330, 84)).Owner();
  menu.levelUI = plate.Add<game::LevelUI>();
  menu.levelUI->levelText = ui::Label(plate, "", ui::Inside(14), 56);
}

void AddPowerBar(Object& top, game::MenuUI& menu) {
  const ui::Bar bar = ui::AddBar(top, At(anchor::kTop, 8, -144, 270, 46), ui::kYellow);
  ui::Picture(bar.root, icons::Bolt(), At(anchor::kLeft, 0, 0, 70, 70));
  auto& power = bar.root.Add<game::ProgressEnergy>();
  power.fill = bar.fill;
  power.levelText = ui::Label(bar.root, "Power", At(10, 0, 200, 40), 30);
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

void AddJourneyBar(Object& list, game::MenuUI& menu) {
  auto& journey = Hidden<game::TrainProgressUI>(ui::Group(list, "journey", At(0, 0, kRowSize.x, kRowSize.y)));
  const ui::Bar bar = ui::AddBar(journey.Owner(), At(24, -20, 350, 42), ui::kAqua);
  ui::Picture(bar.root, icons::MachinePart(0), At(anchor::kLeft, -12, 18, 96, 96));
  journey.fill = bar.fill;
  journey.name = ui::Label(journey.Owner(), "", At(42, 26, 300, 40), 36);
  menu.TrainProgressUI = journey;
}

void AddMineStage(Object& list, game::MenuUI& menu) {
  auto& mine = Hidden<game::MineSpavnerUI>(AddRow(list, "mine stage", icons::Skull(), ui::kPurple));
  mine.spawners.assign(kNestsBehindDoor.begin(), kNestsBehindDoor.end());
  mine.spawners.push_back(0);
  mine.stageText = ui::Label(mine.Owner(), "", At(-26, 6, 160, 44), 42);
  const Ratio count = AddRatio(mine.Owner(), {130, 6}, 130, 54);
  mine.cur = count.have;
  mine.need = count.need;
  menu.MineSpavnerUI = mine;
}

void AddFarmerCountdown(Object& list, game::MenuUI& menu) {
  auto& countdown = Hidden<game::FermerCount>(AddRow(list, "farmer countdown", icons::Farmer(), ui::kGreen));
  ui::Label(countdown.Owner(), "Farmer in", At(-2, 6, 200, 44), 42);
  countdown.counter = ui::Label(countdown.Owner(), "", At(148, 6, 84, 60), 58, ui::kYellow);
  menu.FermerCount = countdown;
}

}  // namespace

void AddStatus(Object& layer, game::MenuUI& menu) {
  Object& top = ui::Group(layer, "status");
  top.Add<DrawnWithResourceBar>();
  AddLevel(top, menu);
  AddPowerBar(top, menu);

  Object& list = Column(top, "counts", anchor::kTop, {0, -196}, kRowSize, 16);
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
