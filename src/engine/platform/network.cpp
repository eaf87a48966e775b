/*
 * Asks web servers for response codes, tells whether a network is up and reads replies over TCP. A
 * HeadRequest runs its transfer on a worker thread, which leaves the response code in an atomic
 * that IsDone compares with the pending mark. ReadTcp blocks its caller instead. Both set up their
 * transfers through Prepare, which keeps loopback addresses away from any proxy.
 */
#include "engine/platform/network.h"

#include <curl/curl.h>
#include <ifaddrs.h>
#include <net/if.h>
#include <poll.h>

#include <memory>

#include "engine/scene/clock.h"
#include "engine/scene/engine.h"

namespace engine {

namespace {

using std::chrono::milliseconds;
using Transfer = std::unique_ptr<CURL, decltype(&curl_easy_cleanup)>;

constexpr std::uint64_t kVirtualAnswerFrames = 4;
constexpr int kPollMilliseconds = 1000;

/// Whether the host of an address, with or without scheme, port and path, is this machine.
bool IsLoopback(std::string_view address) {
  if (const auto scheme = address.find("://"); scheme != std::string_view::npos) address.remove_prefix(scheme + 3);
  // An IPv6 address holds colons itself, so it is matched before the cut at the first colon or
  // slash, which makes "localhost" of "localhost:80/x".
  if (address.starts_with("[::1]")) return true;
  const std::string_view host = address.substr(0, address.find_first_of(":/"));
  return host == "127.0.0.1" || host == "localhost";
}

Transfer Prepare(const std::string& url, milliseconds timeout) {
  [[maybe_unused]] static const CURLcode started = curl_global_init(CURL_GLOBAL_DEFAULT);
  Transfer transfer(curl_easy_init(), &curl_easy_cleanup);
  curl_easy_setopt(transfer.get(), CURLOPT_URL, url.c_str());
  curl_easy_setopt(transfer.get(), CURLOPT_PROTOCOLS_STR, "http,https");
  curl_easy_setopt(transfer.get(), CURLOPT_TIMEOUT_MS, static_cast<long>(timeout.count()));
  curl_easy_setopt(transfer.get(), CURLOPT_NOSIGNAL, 1L);
  // Otherwise giving up waits for a name look-up that hangs.
  curl_easy_setopt(transfer.get(), CURLOPT_QUICK_EXIT, 1L);
  if (IsLoopback(url)) curl_easy_setopt(transfer.get(), CURLOPT_PROXY, "");
  return transfer;
}

int AskForHead(const std::stop_token& stop, CURL* transfer) {
  curl_easy_setopt(transfer, CURLOPT_NOBODY, 1L);
  curl_easy_setopt(transfer, CURLOPT_FOLLOWLOCATION, 1L);
  const std::unique_ptr<CURLM, decltype(&curl_multi_cleanup)> driver(curl_multi_init(), &curl_multi_cleanup);
  // Declared after the driver and so destroyed before it, waiting for a call in progress: the
  // wake-up cannot reach a freed driver. It cuts short a poll that could otherwise last a second.
  const std::stop_callback wake(stop, [&driver] { curl_multi_wakeup(driver.get()); });
  curl_multi_add_handle(driver.get(), transfer);
  int running = 0;
  while (curl_multi_perform(driver.get(), &running) == CURLM_OK && running > 0 && !stop.stop_requested()) {
    curl_multi_poll(driver.get(), nullptr, 0, kPollMilliseconds, nullptr);
  }

  int queued = 0;
  const CURLMsg* outcome = curl_multi_info_read(driver.get(), &queued);
  long status = 0;
  // A transfer stopped midway has no outcome yet, and so gives 0 like a failed one.
  if (outcome && outcome->data.result == CURLE_OK) curl_easy_getinfo(transfer, CURLINFO_RESPONSE_CODE, &status);
  curl_multi_remove_handle(driver.get(), transfer);
  return static_cast<int>(status);
}

}  // namespace

// The worker is the last member, so it starts once the other fields are set, and on destruction it
// is asked to stop and joined before they go.
HeadRequest::HeadRequest(std::string url, milliseconds timeout)
    : started_frame_(Clock::FrameCount()), worker_([this, url = std::move(url), timeout](const std::stop_token& stop) {
        status_ = AskForHead(stop, Prepare(url, timeout).get());
      }) {}

bool HeadRequest::IsDone() {
  if (Engine::Current().HasVirtualClock()) {
    // A request from frame 10 stays pending through frame 13. From frame 14 on, the join makes
    // sure that the answer is there.
    if (Clock::FrameCount() < started_frame_ + kVirtualAnswerFrames) return false;
    if (worker_.joinable()) worker_.join();
  }
  return status_ != kPending;
}

bool Network::CanReach(const std::string& address) {
  if (IsLoopback(address)) return true;
  ifaddrs* interfaces = nullptr;
  if (getifaddrs(&interfaces) != 0) return false;
  bool found = false;
  for (const ifaddrs* entry = interfaces; entry && !found; entry = entry->ifa_next) {
    const int family = entry->ifa_addr ? entry->ifa_addr->sa_family : AF_UNSPEC;
    // The address is not contacted: one running interface beyond loopback is enough.
    found = (family == AF_INET || family == AF_INET6) && (entry->ifa_flags & IFF_RUNNING) &&
            !(entry->ifa_flags & IFF_LOOPBACK);
  }
  freeifaddrs(interfaces);
  return found;
}

std::optional<std::string> Network::ReadTcp(const std::string& address, std::size_t max_bytes, milliseconds timeout) {
  const auto deadline = std::chrono::steady_clock::now() + timeout;
  // The scheme only lets the address pass as a URL: nothing is sent.
  const Transfer transfer = Prepare("http://" + address, timeout);
  // The transfer ends once connected and leaves the socket open for the reads below.
  curl_easy_setopt(transfer.get(), CURLOPT_CONNECT_ONLY, 1L);
  curl_easy_setopt(transfer.get(), CURLOPT_PROXY, "");
  if (curl_easy_perform(transfer.get()) != CURLE_OK) return std::nullopt;
  curl_socket_t socket = CURL_SOCKET_BAD;
  curl_easy_getinfo(transfer.get(), CURLINFO_ACTIVESOCKET, &socket);

  std::string reply(max_bytes, '\0');
  std::size_t length = 0;
  while (length < max_bytes) {
    const auto left = std::chrono::duration_cast<milliseconds>(deadline - std::chrono::steady_clock::now());
    pollfd wanted{socket, POLLIN};
    // Each wait gets only what remains of the one deadline, and running out discards the bytes
    // read so far.
    if (left.count() <= 0 || poll(&wanted, 1, static_cast<int>(left.count())) == 0) return std::nullopt;
    std::size_t count = 0;
    const CURLcode result = curl_easy_recv(transfer.get(), reply.data() + length, max_bytes - length, &count);
    if (result == CURLE_AGAIN) continue;
    if (result != CURLE_OK) return std::nullopt;
    // No bytes without an error means that the server has closed, which completes the reply.
    if (count == 0) break;
    length += count;
  }
  reply.resize(length);
  return reply;
}

}  // namespace engine
