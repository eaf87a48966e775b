/*
 * Builds the status strip at the left of the screen: level plate, power bar and a list of cards
 * for the journey, mine, kills, quests and farmer countdown. AddStatus creates the parent objects,
 * and each helper adds one form, links its texts and bars, and stores it in the menu or returns it
 * for that. The cards start hidden, while the level and the power bar do not.
 */
#include "base/power/progress_energy.h"
#include "content/art/icons.h"
#include "content/levels/levels.h"
#include "content/screens/hud/hud.h"
#include "content/screens/hud/parts.h"
#include "core/forms/level_ui.h"
#include "engine/ui/canvas.h"
#include "screens/battle/wave_count.h"
#include "screens/hud/coins_form.h"
#include "screens/hud/drawn_with_resource_bar.h"
#include "screens/hud/fades_signs_by_bars_and_hero.h"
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
// The plate and the power bar are placed by their centre, so they need the middle of the strip:
// 160 + 320 / 2 = 320.
constexpr float kMiddle = kLeftEdge + kRowSize.x / 2;

/// A card with its icon over the left edge.
Object& AddRow(Object& list, std::string name, const engine::Sprite& icon, Color color) {
  // The row is an empty frame around the card. Returning the row rather than the card lets a form
  // hide card, icon and texts together.
  Object& row = ui::Group(list, std::move(name), At(0, 0, kRowSize.x, kRowSize.y));
  // Shifted by 12 and narrowed by 24, the card keeps the row's right edge and leaves 24 free on
  // the left, where the icon hangs over by 92 / 2 - 18 = 28.
  Object& card = ui::Card(row, At(12, 0, kRowSize.x - 24, kRowSize.y), color).Owner();
  ui::Picture(card, icon, At(anchor::kLeft, 18, 6, 92, 92));
  ui::PopIn(card);
  return row;
}

Ratio AddCount(Object& row) { return AddRatio(row, {42, 6}, 216, 48); }

// Works for a Panel that has Cur and Need fields for the two texts of the ratio.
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
  journey.name = ui::Label(journey.Owner(), "", At(44, 8, 212, 60), 30);
  // Two lines of size 30 fill the 60 high label. It reaches down to 8 - 30 = -22, just above the
  // bar, whose top is at -31 + 8 = -23.
  journey.name->wraps = true;
  journey.fill = ui::AddBar(journey.Owner(), At(44, -31, 200, 16), ui::kYellow).fill;
  menu.TrainProgressUI = journey;
}

void AddMineStage(Object& list, game::MenuUI& menu) {
  auto& mine = Hidden<game::MineSpavnerUI>(AddRow(list, "mine stage", icons::Skull(), ui::kPurple));
  mine.spawners.assign(kNestsBehindDoor.begin(), kNestsBehindDoor.end());
  // The list ends up one longer than kNestsBehindDoor, and its last entry is 0.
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
  top.Add<game::DrawnWithResourceBar>();
  // 160 + 320 + 40 = 520, which is the strip's right edge plus a margin of 40.
  top.Add<game::FadesSignsByBarsAndHero>().left_strip = kLeftEdge + kRowSize.x + 40;
  AddLevel(top, menu);
  AddPowerBar(top, menu);

  // The list starts 156 down, 13 below the power bar, whose lower edge is at 121 + 22 = 143. Cards
  // are added in the order they should have in the list.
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
