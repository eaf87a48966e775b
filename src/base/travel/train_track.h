#pragma once

#include "base/buildings/chain_segment.h"

namespace game {

struct BuildigInform;

/// A length of rail. It must not be in a power group.
class TrainTrack final : public ChainSegment {
 public:
  engine::Ref<engine::Object> track;
  bool city = false;                        // On the surface, not in the mine.
  engine::Ref<engine::Object> stopTrolley;  // Gone once it is built.

 private:
  void WhenStarted() override;
  BuildigInform& Record() const override;
  engine::Object& Model() const override { return *track; }
  void ShowFinished() override;
  void Complete() override;
  void SetPowered(bool powered) override;
};

}  // namespace game
