#pragma once

#include "content/art/model.h"
#include "core/save/resourses_type.h"
#include "engine/graphics/portrait.h"

/// Square pictures with an ink outline. Each function returns the same sprite every time.
namespace content::icons {

using engine::Sprite;

/// A new picture of a model, which is built only once it is drawn. Make it once and keep it.
Sprite FromModel(std::function<Model()> make, const engine::PortraitStyle& style = {});

// Things, drawn from their models.

Sprite Of(game::ResoursesType type);
Sprite Coin();
Sprite Log();
Sprite Board();
Sprite Dynamite();
Sprite Gear();
Sprite Food();
Sprite Diamond();
Sprite PurchaseDiamond();
Sprite Heart();
Sprite Bolt();
Sprite Axe();
Sprite Pickaxe();
Sprite Hammer();
Sprite MachinePart(int index);
Sprite Gift();
Sprite Door();
Sprite Farmer();
Sprite Enemy();

// Symbols.

Sprite Cross();
Sprite Check();
Sprite Plus();
Sprite Arrow();  // Points right.
Sprite UpArrow();
Sprite Lock();
Sprite Star();
Sprite Skull();
Sprite Swords();
Sprite Target();
Sprite Speed();
Sprite Clock();
Sprite Trash();
Sprite Magnet();
Sprite Basket();
Sprite Advert();
Sprite NoAdverts();
Sprite Settings();
Sprite Info();
Sprite Sound(bool on);
Sprite Music(bool on);
Sprite Vibration(bool on);

/// Its fingertip is at `kFingertip`, in fractions of the picture.
Sprite Hand();
inline constexpr engine::Vec2 kFingertip{0.38F, 0.92F};

}  // namespace content::icons
