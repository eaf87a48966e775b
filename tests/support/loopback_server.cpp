/*
 * Runs a callback for each connection on one background thread. Waiting is done in short polls, so
 * a stop request is noticed soon, and Client holds the same stop token, so a callback stuck in
 * Receive ends too.
 */
#include "support/loopback_server.h"

#include <arpa/inet.h>
#include <poll.h>
#include <sys/socket.h>
#include <unistd.h>

#include <array>
#include <system_error>

namespace support {

namespace {

bool WaitToRead(int socket, const std::stop_token& stop) {
  constexpr int kGlanceMilliseconds = 10;
  pollfd wanted{socket, POLLIN};
  while (!stop.stop_requested()) {
    // A hang-up also counts as readable; recv then returns 0.
    if (poll(&wanted, 1, kGlanceMilliseconds) > 0) return true;
  }
  return false;
}

}  // namespace

bool LoopbackServer::Client::Send(std::string_view bytes) const {
  // Without MSG_NOSIGNAL, writing to a closed connection would raise SIGPIPE and could end the
  // process.
  return !stop_.stop_requested() && send(socket_, bytes.data(), bytes.size(), MSG_NOSIGNAL) >= 0;
}

std::string LoopbackServer::Client::Receive() const {
  std::array<char, 1024> buffer{};
  const ssize_t count = WaitToRead(socket_, stop_) ? recv(socket_, buffer.data(), buffer.size(), 0) : 0;
  return count > 0 ? std::string(buffer.data(), count) : "";
}

void LoopbackServer::Client::WaitForHangUp() const {
  while (!Receive().empty()) {
  }
}

LoopbackServer::LoopbackServer(std::function<void(const Client&)> serve)
    : socket_(socket(AF_INET, SOCK_STREAM | SOCK_CLOEXEC, 0)) {
  // The port stays 0, so bind picks a free one and getsockname reads it back.
  sockaddr_in address{.sin_family = AF_INET, .sin_addr = {htonl(INADDR_LOOPBACK)}};
  auto* generic = reinterpret_cast<sockaddr*>(&address);
  socklen_t length = sizeof address;
  if (bind(socket_, generic, length) != 0 || listen(socket_, SOMAXCONN) != 0 ||
      getsockname(socket_, generic, &length) != 0) {
    throw std::system_error(errno, std::generic_category(), "cannot listen on loopback");
  }
  address_ = "127.0.0.1:" + std::to_string(ntohs(address.sin_port));
  worker_ = std::jthread([this, serve = std::move(serve)](const std::stop_token& stop) {
    while (WaitToRead(socket_, stop)) {
      const int client = accept(socket_, nullptr, nullptr);
      serve(Client(client, stop));
      close(client);
    }
  });
}

LoopbackServer::~LoopbackServer() {
  // Assigning an empty thread requests the stop and joins, so the worker is done with the socket
  // before it closes.
  worker_ = {};
  close(socket_);
}

}  // namespace support
