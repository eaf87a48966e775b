/*
 * Builds the panels for travelling: lists of what the train and the elevator need, and "GO" panels
 * that start a ride. The train and the elevator each have both kinds, with the needs form holding
 * a reference to its go form; the lift and the trolley have a go panel alone. All of them are
 * hidden children of the layer, placed at its bottom edge.
 */
#include "content/art/icons.h"
#include "content/screens/hud/hud.h"
#include "content/screens/hud/parts.h"
#include "screens/travel/go_panels.h"
#include "screens/travel/journey.h"
#include "screens/travel/train_panel.h"
#include "screens/travel/vehicle_screens.h"

namespace content::hud {

namespace {

using ui::At;
namespace journey = game::journey;

constexpr float kBottomMargin = 36;
constexpr int kNeedsPerPanel = 5;

// The position is that of the panel's centre, so half the height is added to the margin: a height
// of 380 gives 36 + 190 = 226 and puts the lower edge at 36.
Object& BottomPanel(Object& layer, const std::string& title, Vec2 size) {
  Object& panel =
      ui::Panel(layer, At(ui::anchor::kBottom, 0, kBottomMargin + size.y / 2, size.x, size.y), title, ui::kAqua);
  ui::PassDragsToStick(panel);
  ui::PopIn(panel);
  return panel;
}

// Form is deduced from the handler alone. The method must therefore be declared in the form's own
// class, since a pointer to an inherited one would name the base class instead.
template <class Form>
Form& AddGoPanel(Object& layer, const std::string& title, const engine::Sprite& icon, const std::string& promise,
                 void (Form::*go)()) {
  auto& form = Hidden<Form>(BottomPanel(layer, title, {1020, 380}));
  Object& well = ui::Plate(form.Owner(), At(-340, -22, 250, 230)).Owner();
  ui::Picture(well, icon, ui::Inside(10));
  ui::Note(form.Owner(), promise, At(140, 64, 640, 50), 46);
  ui::Button& button = ui::TextButton(form.Owner(), "GO", At(140, -62, 460, 150));
  button.OnClick.Add(&form, go);
  return form;
}

Object& NeedsPanel(Object& layer, const std::string& title) { return BottomPanel(layer, title, {1020, 400}); }

game::TrainPanel& AddNeed(Object& panel, int place, const engine::Sprite& icon, int needed) {
  // Turns places 0 to 4 into -2 to 2, so the wells stand 188 apart from x = -376 to 376. Place 5
  // would land at 564, outside a panel that ends at 510.
  const int from_middle = place - kNeedsPerPanel / 2;
  Object& well = ui::Plate(panel, At(188 * static_cast<float>(from_middle), -24, 174, 244)).Owner();
  ui::Picture(well, icon, At(0, 40, 140, 140));
  const Ratio count = AddRatio(well, {0, -74}, 160, 52);
  // The needed number is written once here; the component receives only the text of the count so
  // far and the check mark.
  count.need.SetNumber(needed);
  auto& need = well.Add<game::TrainPanel>();
  need.Count = count.have;
  need.Done = ui::Picture(well, icons::Check(), At(0, -72, 84, 84));
  need.Done->SetActive(false);
  return need;
}

void AddTrainScreen(Object& layer, game::MenuUI& menu) {
  Object& panel = NeedsPanel(layer, "THE TRAIN NEEDS");
  auto& train = Hidden<game::TrainUI>(panel);
  // Generators and tracks must take the first two entries, because the two text fields are read
  // from indexes 0 and 1 right below. The machine parts follow from place 2.
  train.trainPanels = {AddNeed(panel, 0, icons::Bolt(), journey::kLastGenerator),
                       AddNeed(panel, 1, RailIcon(), journey::kTrackCount)};
  train.transformators = train.trainPanels[0]->Count;
  train.trackText = train.trainPanels[1]->Count;
  for (int part = 0; part < journey::kTrainPartCount; ++part)
    train.trainPanels.emplace_back(AddNeed(panel, 2 + part, icons::MachinePart(part), 1));
  ui::CloseButton(panel).OnClick.Add(&train, &game::UIForm::Close);
  train.MoveTrainUI =
      AddGoPanel(layer, "TRAIN", TrainIcon(), "All aboard for the other side!", &game::MoveTrainUI::Move);
  menu.TrainUI = train;
}

void AddElevatorScreen(Object& layer, game::MenuUI& menu) {
  Object& panel = NeedsPanel(layer, "THE ELEVATOR NEEDS");
  auto& elevator = Hidden<game::ElevatorUI>(panel);
  for (int place = 0; place < journey::kElevatorPartCount; ++place) {
    // Elevator parts are numbered on from the train's, so place 0 shows part kTrainPartCount.
    elevator.trainPanels.emplace_back(AddNeed(panel, place, icons::MachinePart(journey::kTrainPartCount + place), 1));
  }
  elevator.MoveToMine = AddGoPanel(layer, "ELEVATOR", LiftIcon(), "Down into the mine", &game::MoveToMine::Move);
  menu.ElevatorUI = elevator;
}

}  // namespace

void AddTravelPanels(Object& layer, game::MenuUI& menu) {
  AddTrainScreen(layer, menu);
  AddElevatorScreen(layer, menu);
  menu.LiftUI = AddGoPanel(layer, "LIFT", LiftIcon(), "Back up to daylight", &game::LiftUI::MoveToLevel);
  menu.TrolleyUI = AddGoPanel(layer, "TROLLEY", TrolleyIcon(), "Ride to the end of the rails", &game::TrolleyUI::Move);
}

}  // namespace content::hud
