#pragma once

#include <atomic>
#include <chrono>
#include <cstdint>
#include <optional>
#include <string>
#include <thread>

namespace engine {

/// An HTTP HEAD request on a thread of its own. Destroying it gives the request up.
class HeadRequest {
 public:
  HeadRequest(std::string url, std::chrono::milliseconds timeout);

  /// Never waits on a real clock. A virtual one gets its answer a fixed number of frames after the request, however
  /// long that takes, so that runs repeat.
  bool IsDone();

  /// Once it is done: the response code, or 0 when there was no response.
  int Status() const { return status_; }

 private:
  static constexpr int kPending = -1;

  std::uint64_t started_frame_;
  std::atomic<int> status_ = kPending;
  std::jthread worker_;
};

class Network {
 public:
  /// Whether the device has any way to an address of the form host:port. It always has one to itself.
  static bool CanReach(const std::string& address);

  /// Connects to host:port and reads until the server closes, `max_bytes` have come or the time is up, which covers
  /// the look-up of the name too. Nothing if the connection fails or the time runs out. Blocks meanwhile.
  static std::optional<std::string> ReadTcp(const std::string& address, std::size_t max_bytes,
                                            std::chrono::milliseconds timeout);
};

}  // namespace engine
