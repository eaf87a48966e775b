/*
 * Fills the resource bar from the save and keeps it up to date. Once the game reports that it is
 * initialised, the counts are written and the same setters are subscribed to the stored values, so
 * later changes arrive by themselves. Icons for the carried train parts are then restored.
 */
#include "screens/hud/coins_form.h"

#include "core/game/game_c.h"
#include "core/save/sls.h"
#include "engine/ui/text.h"
#include "engine/ui/ui_rect.h"
#include "screens/battle/start_boss_button.h"
#include "screens/hud/fermer_counters.h"
#include "screens/hud/menu_ui.h"
#include "screens/travel/journey.h"
#include "screens/tutorial/quest_res.h"

namespace game {

namespace {

// Pairs a stored count with the setter that draws it, as member pointers, so that one table serves
// both the first writing and the subscriptions.
struct Counter {
  StoredValue<int> GameData::*cell;
  void (CoinsForm::*write)(int);
};

// Farmers are not listed: FermerIcon switches their panel itself.
constexpr Counter kCounters[] = {
    {&GameData::Coins, &CoinsForm::SetConsCount},
    {&GameData::Diamond, &CoinsForm::SetDiamondCount},
    {&GameData::PurchaseDiamond, &CoinsForm::SetPurchaseDiamondCount},
    {&GameData::Wood, &CoinsForm::SetWoodCount},
    {&GameData::Board, &CoinsForm::SetLogCount},
    {&GameData::Food, &CoinsForm::SetFoodCount},
    {&GameData::Dinamit, &CoinsForm::SetLighterCount},
    {&GameData::Gear, &CoinsForm::SetGearCount},
};

void WriteCounters(CoinsForm& bar) {
  for (const auto& [cell, write] : kCounters) (bar.*write)((SLS::Data().Game.*cell).Value());
}

}  // namespace

void CoinsForm::ShowQuestPart(int type) {
  // Icons are taken in order of arrival, not by part number: the first part shown takes icon 0
  // whatever its type. Once the icons run out, a further part gets none, but the boss button is
  // still offered.
  if (questCount < std::ssize(QuestRes)) QuestRes[questCount++]->Show(type);
  StartBossButton& boss_button = *MenuUI::Instance->StartBossButton;
  boss_button.SetActive(true);
  boss_button.SetIcon();
}

void CoinsForm::ClearQuestPart() {
  questCount = 0;
  for (const auto& icon : QuestRes) icon->SetActive(false);
}

// The save is read only after the game's own initialisation, not when this component starts.
void CoinsForm::WhenStarted() { GameC::Instance->OnInitComplite.Add(this, &CoinsForm::InitInternal); }

void CoinsForm::InitInternal() {
  GameData& game = SLS::Data().Game;
  WriteCounters(*this);
  for (const auto& [cell, write] : kCounters) (game.*cell).OnValueChanged.Add(this, write);
  MenuUI::Instance->FermerIcon->UpdutePanel();
  // Until the train is open, no carried parts are restored and the boss button is not offered from
  // here.
  if (!game.OpenTrain.Value()) return;
  for (int part = 0; part < std::ssize(game.TrainParts); ++part) {
    if (journey::IsCarried(part)) ShowQuestPart(part);
  }
}

void CoinsForm::ShowInternal() {
  UIForm::ShowInternal();
  WriteCounters(*this);
}

void CoinsForm::Write(engine::Ref<engine::Text> label, Place slot, int count) {
  label->SetNumber(count);
  // Counts of 0, 5, 0 give a hidden slot, a shown one, then one that stays in place but greyed.
  // The flag lives only in this object, so a resource at 0 when the bar is first filled starts
  // hidden.
  held_once_[slot] = held_once_[slot] || count > 0;
  Panels[slot]->SetActive(held_once_[slot]);
  Panels[slot]->Require<engine::UiRect>().greyed = count <= 0;
}

}  // namespace game
