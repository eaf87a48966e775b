#pragma once

#include "player/workers/job_finder.h"

namespace game {

class Lumberjack;
class ResoursObject;
class Worker;

/// Finds a lumberjack a tree or a gear car, whichever chance has drawn.
class TreeFinder final : public JobFinder {
 public:
  engine::Ref<Lumberjack> lumberjack;
  engine::Ref<game::ResoursObject> ResoursObject;  // Empty while it searches.
  bool full = false;                               // Takes nothing.
  bool tree = true;                                // The kind wanted next.

  void ForgetJob() override { ResoursObject = nullptr; }

 private:
  Worker& Seeker() const override;
  void Consider(engine::Object& candidate) override;
  engine::Vec3 Accept(engine::Object& candidate) override;
};

}  // namespace game
