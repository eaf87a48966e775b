/*
 * Asks for a range of addresses to be opened and checks through the web page event that only a
 * well-formed web address gets through.
 */
#include "engine/platform/device.h"

#include "support/fixture.h"

namespace {

using namespace engine;
using Devices = support::Fixture;

TEST_F(Devices, OpenOnlyWebAddresses) {
  std::vector<std::string> opened;
  Device::OnWebPage().Add([&](const std::string& url) { opened.push_back(url); });
  // A space or a line end is enough to have an otherwise good address refused.
  for (const char* url :
       {"file:///etc/passwd", "--help", "", "https://a.example/ b", "http://a.example\n", "https://a.example/b"}) {
    Device::OpenWebPage(url);
  }
  EXPECT_THAT(opened, testing::ElementsAre("https://a.example/b"));
}

}  // namespace
