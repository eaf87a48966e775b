#pragma once

#include "content/art/model.h"

/// Small things that serve as tokens, props and icons alike. Each is about one unit across, centred on its origin,
/// and shows its best side to +z.
namespace content::items {

Model Coin();
Model Log();    // Along x.
Model Board();  // Along x, lying flat.
Model Dynamite();
Model Gear();
Model Meat();  // Stands for food of every kind.
Model Corn();
Model Milk();
Model Diamond();
Model PurchaseDiamond();
Model Heart();
Model Bolt();  // Stands for power.

/// Parts 0 to 2 are the train's wheel, funnel and boiler; 3 to 7 the elevator's winch, cable, motor, lever and lamp.
Model MachinePart(int index);

/// Tools are held at their origin, with the handle along +y and the working edge toward +z.
Model Axe();
Model Pickaxe();
Model Hammer();

}  // namespace content::items
