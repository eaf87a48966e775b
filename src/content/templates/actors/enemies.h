#pragma once

#include "content/art/model.h"
#include "content/templates/actors/toughness.h"
#include "enemies/kinds/enemy_runner.h"
#include "enemies/kinds/enemy_security.h"
#include "engine/scene/template.h"

/// The enemies of the surface. They read `assets/enemies.json`, so ask for them while a scene is being built.
namespace content {

/// Roughly in the order in which the campaign brings them in.
enum class WaveEnemy {
  kShambler,    // The common one.
  kSprinter,    // Fast and frail.
  kBrute,       // Big and slow, with a club.
  kImp,         // Tiny, and comes in swarms.
  kIronclad,    // Armoured.
  kScarecrow,   // Tall and quick.
  kOutlaw,      // The canyon's common one.
  kJuggernaut,  // The largest.
  kCarrier,     // Walks to a building with dynamite. Never the first entry of a wave's table.
};

engine::Template<game::FarmMonster> WaveEnemyTemplate(WaveEnemy kind, const Toughness& toughness = {});
engine::Template<game::EnemyRunner> ChaserTemplate(const Toughness& toughness = {});

/// It keeps within 15 units of where it is put.
game::EnemySecurity& AddGuard(Object& parent, Vec3 at, game::Cow& captive, const Toughness& toughness = {});

/// Standing in one piece, for icons.
Model WaveEnemyModel(WaveEnemy kind);

}  // namespace content
