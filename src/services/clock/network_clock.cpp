#include "services/clock/network_clock.h"

#include "engine/platform/log.h"
#include "engine/platform/network.h"
#include "services/services.h"

namespace game {

namespace {

namespace chrono = std::chrono;

constexpr std::size_t kMaxReplyBytes = 256;
constexpr chrono::milliseconds kQueryTimeout{1400};  // Leaves time to hang up within the promised 1.5 s.
constexpr std::size_t kTimeOffset = 7;
constexpr std::string_view kTimePattern = "00-00-00 00:00:00";
constexpr int kCentury = 2000;

/// The reply comes from outside: nothing in it may steer the terminal or pass for the log's markup.
std::string Escaped(std::string_view reply) {
  std::string text;
  for (const unsigned char letter : reply) {
    if (letter < ' ' || letter > '~' || letter == '<' || letter == '\\') {
      text += fmt::format("\\x{:02x}", letter);
    } else {
      text += static_cast<char>(letter);
    }
  }
  return text;
}

std::nullopt_t Fail(std::string_view failure, std::string_view reply) {
  engine::Log::Info("[!] {}\n response: {}", failure, Escaped(reply));
  return std::nullopt;
}

std::optional<chrono::sys_seconds> ParseTime(std::string_view text) {
  const auto fits = [](char letter, char wanted) {
    return wanted == '0' ? letter >= '0' && letter <= '9' : letter == wanted;
  };
  if (!std::ranges::equal(text, kTimePattern, fits)) return std::nullopt;
  const auto field = [text](std::size_t index) { return (text[3 * index] - '0') * 10 + (text[3 * index + 1] - '0'); };
  const chrono::year_month_day date = chrono::year(kCentury + field(0)) / field(1) / field(2);
  if (!date.ok() || field(3) > 23 || field(4) > 59 || field(5) > 59) return std::nullopt;
  return chrono::sys_days(date) + chrono::hours(field(3)) + chrono::minutes(field(4)) + chrono::seconds(field(5));
}

}  // namespace

std::optional<chrono::sys_seconds> ReadNetworkTime() {
  const std::string& server = Services::Current().settings.time_server;
  if (!engine::Network::CanReach(server)) return std::nullopt;
  const auto reply = engine::Network::ReadTcp(server, kMaxReplyBytes, kQueryTimeout);
  return reply ? ParseDaytimeReply(*reply) : Fail("SocketException", "No connection");
}

std::optional<chrono::sys_seconds> ParseDaytimeReply(std::string_view reply) {
  if (reply.size() < kTimeOffset + kTimePattern.size())
    return Fail("response.Substring ArgumentOutOfRangeException", reply);
  const auto time = ParseTime(reply.substr(kTimeOffset, kTimePattern.size()));
  return time ? time : Fail("DateTime.Parse FormatException", reply);
}

}  // namespace game
