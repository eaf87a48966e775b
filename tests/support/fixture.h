#pragma once

#include <gmock/gmock.h>
#include <gtest/gtest.h>

#include "support/harness.h"

namespace support {

/// The fixture of every test. An error in the log fails the test, unless it took it with `TakeErrors`.
class Fixture : public testing::Test, public Harness {
 protected:
  void TearDown() override {
    StopEngine();
    EXPECT_THAT(Errors(), testing::IsEmpty());
  }
};

MATCHER_P2(IsNear, expected, tolerance, "") {
  *result_listener << "which is (" << arg.x << ", " << arg.y << ", " << arg.z << ")";
  return glm::distance(arg, expected) <= tolerance;
}

}  // namespace support
