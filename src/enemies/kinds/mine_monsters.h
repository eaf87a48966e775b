#pragma once

#include "core/audio/sound_collection.h"
#include "enemies/kinds/hunter.h"
#include "engine/scene/template.h"

namespace game {

class EnemyBullet;
class PlayerBody;

/// A creature of the mine: it counts toward the mine's crowd, has no ragdoll, and dies when an advert revives the hero.
class MineMonster : public Hunter {
 public:
  void PlayerDead() override;
  void PlayerWakeUp() override;

 protected:
  MineMonster() : Hunter({.waits_for_game = false, .ragdoll = false, .squad_sight = 30}) {}

 private:
  virtual SoundCollection DeathSound() const = 0;
  void FollowHeroEvents(PlayerBody& body) override;
  void Vanish() override;
  void Collapse(engine::Object* killer) override;
};

class EnemyShooterNoRegdol final : public MineMonster {
 public:
  engine::Template<EnemyBullet> enemyBullet;
  engine::Ref<engine::Object> shootPos;

  void Kick() override;

 private:
  SoundCollection DeathSound() const override { return SoundCollection::rat; }
  void Strike() override;
};

class EnemyFighterNoRegdoll final : public MineMonster {
 public:
  SoundCollection die = SoundCollection::rat;

  void PlayerWakeUp() override;

 private:
  SoundCollection DeathSound() const override { return die; }
};

}  // namespace game
