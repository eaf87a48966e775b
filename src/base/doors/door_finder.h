#pragma once

#include "player/workers/job_finder.h"

namespace game {

class DoorFixer;
class RepairMan;
class Worker;

/// Finds the repairman a barrier to mend.
class DoorFinder final : public JobFinder {
 public:
  engine::Ref<RepairMan> repairMan;
  engine::Ref<game::DoorFixer> DoorFixer;  // If set, nothing is found until its barrier is broken through.
  engine::Ref<game::DoorFixer> DestroyD;   // The spot found.

  void ForgetJob() override { DestroyD = nullptr; }

 private:
  Worker& Seeker() const override;
  void Consider(engine::Object& candidate) override;
  engine::Vec3 Accept(engine::Object& candidate) override;
};

}  // namespace game
