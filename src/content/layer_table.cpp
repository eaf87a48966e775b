/*
 * Switches off contact between all layers, then allows the pairs listed. A new layer therefore
 * meets nothing until it gets a row or joins one. Each pair stands only once, under one of its two
 * layers, so look under both before adding or removing one.
 */
#include "content/layer_table.h"

#include "core/level/layers.h"
#include "engine/physics/physics.h"

namespace content {

void ApplyLayerTable() {
  namespace layers = game::layers;
  using engine::LayerMask;
  const auto meet = [](engine::Layer layer, LayerMask others) { engine::Physics::SetLayersMeet(layer, others, true); };

  // Has to come first, as it would wipe out any row set before it.
  engine::Physics::SetLayersMeet(LayerMask::All(), LayerMask::All(), false);
  meet(layers::kPlayer, {layers::kDefault, layers::kGround, layers::kNode, layers::kZone, layers::kWorker});
  meet(layers::kPlayerBody, {layers::kZone, layers::kWorker, layers::kEnemyBullet});
  meet(layers::kFootprint, layers::kZone);
  meet(layers::kWorker, layers::kZone);
  meet(layers::kEnemy, {layers::kSensor, layers::kBarrier});
  meet(layers::kEnemyPart, {layers::kBullet, layers::kBarrier});
  meet(layers::kEnemyDeadPart, {layers::kDefault, layers::kGround});
  meet(layers::kEnemyBullet, {layers::kGround, layers::kBarrier});
  meet(layers::kToken, layers::kGround);
  meet(layers::kMoney, {layers::kGround, layers::kPickUp});
  meet(layers::kSensor, layers::kNode);
  meet(layers::kFinder, {layers::kNode, layers::kZone});
}

}  // namespace content
