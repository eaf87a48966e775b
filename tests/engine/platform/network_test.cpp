/*
 * Sends head requests with a proxy set in the environment and tells from the status who answered:
 * 200 is the proxy, 204 the server asked directly.
 */
#include "engine/platform/network.h"

#include <cstdlib>

#include "support/fixture.h"
#include "support/loopback_server.h"

namespace {

using namespace engine;
using support::LoopbackServer;
using Requests = support::Fixture;

int StatusOf(support::Fixture& fixture, const std::string& url) {
  HeadRequest request(url, std::chrono::milliseconds(1500));
  // The request has to finish within these steps; its status is read only afterwards.
  fixture.Step(5);
  EXPECT_TRUE(request.IsDone()) << url;
  return request.Status();
}

// A name that only begins like this machine's goes through the proxy like any other.
TEST_F(Requests, OnlyThisMachineIsAskedPastTheProxy) {
  const auto answering = [](const std::string& status) {
    // The handler keeps its own copy of the status, because it is called after this function has
    // returned.
    return [status](const LoopbackServer::Client& client) {
      if (!client.Receive().empty()) client.Send("HTTP/1.1 " + status + "\r\n\r\n");
    };
  };
  const LoopbackServer proxy(answering("200 OK"));
  const LoopbackServer direct(answering("204 No Content"));
  ASSERT_EQ(setenv("http_proxy", ("http://" + proxy.Address()).c_str(), 1), 0);

  EXPECT_EQ(StatusOf(*this, "http://" + direct.Address() + "/"), 204);
  for (const char* lookalike : {"http://localhost.example/", "http://127.0.0.1.example:80/a"})
    EXPECT_EQ(StatusOf(*this, lookalike), 200) << lookalike;
  // The variable belongs to the whole process and would reach the tests that run later.
  unsetenv("http_proxy");
}

}  // namespace
