#pragma once

#include "content/art/model.h"

/// What is planted in fields and beds, low enough to wade through.
namespace content::crops {

Model Sunflower();
Model Cabbage(Color color);
Model PumpkinVine(float radius);
Model WheatEars(Color color);
Model Heather(Color color);
Model Tulips(Color color);

/// Two units of heaped soil, along z.
Model Ridge();

}  // namespace content::crops
