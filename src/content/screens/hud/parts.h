#pragma once

#include <functional>

#include "content/art/theme.h"

namespace content::hud {

using engine::Object;

/// Adds a form to the object, which starts switched off.
template <class Form>
Form& Hidden(Object& object) {
  object.SetActive(false);
  return object.Add<Form>();
}

/// Switches the object off and hands it back.
Object& Off(Object& object);

/// Adds a group that fills its parent, and shows once the condition has held for `delay` seconds, until it fails.
Object& ShownWhile(Object& parent, std::function<bool()> condition, float delay = 0);

/// A list that hangs by one of its upper corners from the same corner of its parent, and closes up over what is hidden.
/// A last row that is not full keeps to that corner's side.
Object& List(Object& parent, std::string name, engine::Vec2 corner, engine::Vec2 offset, engine::Vec2 cell, float gap,
             int columns = 1);

struct Ratio {
  ui::Text& have;
  ui::Text& need;
};

/// "have / need", centred on the stroke. Hiding `have` hides all of it.
Ratio AddRatio(Object& parent, engine::Vec2 at, float width, float size);

/// The game's name over a picture of the hero.
void AddEmblem(Object& parent, float y);

engine::Sprite HeroIcon();
engine::Sprite TrainIcon();
engine::Sprite LiftIcon();
engine::Sprite TrolleyIcon();
engine::Sprite RailIcon();

}  // namespace content::hud
