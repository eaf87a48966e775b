/*
 * Makes a chain segment of a fence with its own record array, and shows a door along with it.
 */
#pragma once

#include "base/buildings/chain_segment.h"

namespace game {

struct BuildigInform;
class Door;

class Fance final : public ChainSegment {
 public:
  engine::Ref<engine::Object> fance;
  engine::Ref<Door> door;  // Revealed with this segment.

  void FinishRes() {}

 private:
  // Only the record decides whether it is built.
  void WhenStarted() override { LoadSegment(Preset::kIgnored); }
  BuildigInform& Record() const override;
  engine::Object& Model() const override { return *fance; }
  void ShowFinished() override;
  void WhenGrown() override;
};

}  // namespace game
