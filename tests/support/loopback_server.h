#pragma once

#include <functional>
#include <string>
#include <thread>

namespace support {

/// A TCP server on a free port of loopback, which serves one connection at a time on a thread of its own.
class LoopbackServer {
 public:
  class Client {
   public:
    Client(int socket, std::stop_token stop) : socket_(socket), stop_(std::move(stop)) {}

    /// False once the client has hung up or the server is going.
    bool Send(std::string_view bytes) const;

    /// Waits for something to arrive. Empty once the client has hung up or the server is going.
    std::string Receive() const;
    void WaitForHangUp() const;

   private:
    int socket_;
    std::stop_token stop_;
  };

  /// The connection is closed when `serve` returns.
  explicit LoopbackServer(std::function<void(const Client&)> serve);
  LoopbackServer(const LoopbackServer&) = delete;
  LoopbackServer& operator=(const LoopbackServer&) = delete;
  ~LoopbackServer();

  /// As host:port.
  const std::string& Address() const { return address_; }

 private:
  int socket_;
  std::string address_;
  std::jthread worker_;
};

}  // namespace support
