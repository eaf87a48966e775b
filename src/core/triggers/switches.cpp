/*
 * Elements that flip a setting each time they are activated: the game's input, the joystick, or a
 * named flag of a component. The flags go through a table that maps a pair of type and flag names
 * to an editor, a function that finds the component on an object and rewrites its flag. Act looks
 * up the pair and hands the editor a rule that turns the old value into the new one.
 */
#include "core/triggers/switches.h"

#include <map>
#include <utility>

#include "core/game/game_c.h"
#include "core/input/input_controller.h"
#include "engine/animation/animator.h"
#include "engine/graphics/mesh_view.h"
#include "engine/physics/body.h"
#include "engine/physics/collider.h"
#include "engine/scene/engine.h"
#include "engine/ui/button.h"
#include "engine/ui/joystick.h"

namespace game {

void TriggerInputSwitch::Act() { GameC::Instance->GameInput(!InputController::Instance->Interactable()); }

void TriggerJoystickInputSwitch::Act() {
  engine::Joystick& joystick = *InputController::Instance->Joystick;
  // Read before the switch, because only a joystick that was active has to be released.
  const bool was_active = joystick.Owner().IsActiveSelf();
  joystick.SetActive(!was_active);
  if (was_active) joystick.Release();
}

struct TriggerSwitchComponentParam::Table : engine::System {
  static Table& Current() {
    Table& table = engine::Engine::Current().Use<Table>();
    // The mark is set before registering, because RegisterEngineFlags comes back here through
    // RegisterEditor and would otherwise recurse without end.
    if (!std::exchange(table.filled, true)) RegisterEngineFlags();
    return table;
  }

  std::map<std::pair<std::string, std::string>, Editor> editors;
  bool filled = false;
};

void TriggerSwitchComponentParam::RegisterEditor(std::string type, std::string name, Editor editor) {
  // A second registration under the same two names replaces the first.
  Table::Current().editors[{std::move(type), std::move(name)}] = std::move(editor);
}

void TriggerSwitchComponentParam::RegisterEngineFlags() {
  using engine::Body, engine::Button, engine::Collider;
  Register<engine::Animator>("Animator", "Enabled", &Component::IsEnabled, &Component::SetEnabled);
  Register<engine::MeshView>("MeshView", "Enabled", &Component::IsEnabled, &Component::SetEnabled);
  Register<Collider>("Collider", "Enabled", &Component::IsEnabled, &Component::SetEnabled);
  Register<Collider>("Collider", "Trigger", &Collider::IsTrigger, &Collider::SetTrigger);
  Register<Body>("Body", "Kinematic", &Body::IsKinematic, &Body::SetKinematic);
  Register<Button>("Button", "Interactable", &Button::IsInteractable, &Button::SetInteractable);
}

void TriggerSwitchComponentParam::Act() {
  const auto& editors = Table::Current().editors;
  const auto found = editors.find({TypeRef, ParamName});
  if (found == editors.end()) return;
  // The editor calls this with the flag's present value and writes back what it returns. If the
  // object lacks the component, it is not called at all.
  found->second(Owner(), [this](bool value) {
    switch (SwitchMode) {
      case SwitchMode::On:
        return false;
      case SwitchMode::Off:
        return true;
      case SwitchMode::Switch:
        return !value;
    }
    // Reached only when SwitchMode holds none of the named values; the flag then keeps its value.
    return value;
  });
}

}  // namespace game
