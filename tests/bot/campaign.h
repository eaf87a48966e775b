#pragma once

#include "bot/shopper.h"

namespace game {
class Cow;
}

namespace bot {

bool IsReached(Goal goal);

/// Decides what the bot does next. It keeps nothing that the save does not show, and lasts as long as one level.
class Campaign {
 public:
  explicit Campaign(Session& session);

  /// Does one thing that brings the end nearer.
  void TakeTurn();

 private:
  enum class Foe { kWave, kBoss };

  void FollowTutorial();
  void BuildTarget(int step);
  void TendTheBase();
  void FreeCaptives();
  bool OpenBossBox();
  void DeliverParts();
  bool Travel();
  bool IsWaveOfUse() const;
  void Heal(float enough);
  void Battle(Foe foe);
  void StandInTheCrowd(int wave);
  void StandStill(int wave);
  void FollowTheGuide();
  void TakeThePostShown();
  void WorkTheMine();
  void RideTrolley();
  void AllowSeconds(double seconds) { builder_.deadline = session_.GameSeconds() + seconds; }

  Session& session_;
  Pilot pilot_;
  Builder builder_;
  Shopper shopper_;
  std::vector<engine::Ref<game::Cow>> captives_;
  bool boss_beat_him_ = false;
};

}  // namespace bot
