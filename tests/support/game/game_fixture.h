#pragma once

#include "support/fixture.h"
#include "support/game/game_harness.h"

namespace support {

/// The fixture of a test that needs the whole game. It begins with `Boot` or `BootBare`, and fails on a logged error.
class GameFixture : public testing::Test, public GameHarness {
 protected:
  void TearDown() override {
    StopEngine();
    EXPECT_THAT(Errors(), testing::IsEmpty());
  }
};

}  // namespace support
