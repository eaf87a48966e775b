/*
 * Fetches the time in one blocking exchange and accepts the reply only if its layout, its field
 * ranges and its own day number agree. ReadNetworkTime passes the raw text to ParseDaytimeReply,
 * where a rejected reply goes through Fail into the log and comes back as an empty optional. The
 * outcome of the latest reading stays in the shared Services, so asking about it later needs no
 * network.
 */
#include "services/clock/network_clock.h"

#include "engine/platform/log.h"
#include "engine/platform/network.h"
#include "services/services.h"

namespace game {

namespace {

namespace chrono = std::chrono;

constexpr std::size_t kMaxReplyBytes = 256;
constexpr chrono::milliseconds kQueryTimeout{1400};  // Leaves time to hang up within the promised 1.5 s.
// The length of kDayPattern: a line feed, five digits and a blank. The two must change together.
constexpr std::size_t kTimeOffset = 7;
constexpr std::string_view kDayPattern = "\n00000 ";
constexpr std::string_view kTimePattern = "00-00-00 00:00:00";
constexpr int kCentury = 2000;
constexpr chrono::sys_days kFirstJulianDay = chrono::year(1858) / 11 / 17;  // Day 0 of the Modified Julian Day.

/// The reply comes from outside: nothing in it may steer the terminal or pass for the log's markup.
std::string Escaped(std::string_view reply) {
  std::string text;
  // Unsigned, so that a byte from 0x80 up is formatted as two hex digits and not as a negative
  // number.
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

// A '0' in the pattern stands for any digit, and every other character for itself. Texts of
// different lengths never fit.
bool Fits(std::string_view text, std::string_view pattern) {
  const auto fits = [](char letter, char wanted) {
    return wanted == '0' ? letter >= '0' && letter <= '9' : letter == wanted;
  };
  return std::ranges::equal(text, pattern, fits);
}

std::optional<chrono::sys_seconds> ParseTime(std::string_view text) {
  if (!Fits(text, kTimePattern)) return std::nullopt;
  // Each field is two digits and a separator, so field n starts at 3 * n: in "24-03-09 17:05:00",
  // field(3) reads characters 9 and 10 and gives 17.
  const auto field = [text](std::size_t index) { return (text[3 * index] - '0') * 10 + (text[3 * index + 1] - '0'); };
  const chrono::year_month_day date = chrono::year(kCentury + field(0)) / field(1) / field(2);
  // The pattern lets through any digits, such as month 13 or hour 99, so the ranges are checked
  // here. A leap second, written as 60, is refused too.
  if (!date.ok() || field(3) > 23 || field(4) > 59 || field(5) > 59) return std::nullopt;
  return chrono::sys_days(date) + chrono::hours(field(3)) + chrono::minutes(field(4)) + chrono::seconds(field(5));
}

/// The day number that the reply gives beside its date, which a reply with its fields in the wrong order fails.
bool DayAgrees(std::string_view reply, chrono::sys_seconds time) {
  int day = 0;
  // Skips the line feed and the closing blank. The five characters must already be known to be
  // digits.
  for (const char digit : reply.substr(1, kDayPattern.size() - 2)) day = day * 10 + (digit - '0');
  return chrono::floor<chrono::days>(time) - kFirstJulianDay == chrono::days(day);
}

}  // namespace

std::optional<chrono::sys_seconds> ReadNetworkTime() {
  Services& services = Services::Current();
  const std::string& server = services.settings.time_server;
  std::optional<chrono::sys_seconds> time;
  if (engine::Network::CanReach(server)) {
    const auto reply = engine::Network::ReadTcp(server, kMaxReplyBytes, kQueryTimeout);
    time = reply ? ParseDaytimeReply(*reply) : Fail("SocketException", "No connection");
  }
  // Set on every reading, so a failure after a success brings the doubt back.
  services.clock_in_doubt = !time;
  return time;
}

bool NetworkTimeInDoubt() { return Services::Current().clock_in_doubt; }

std::optional<chrono::sys_seconds> ParseDaytimeReply(std::string_view reply) {
  // At least 7 + 17 = 24 characters, or the substr calls below could start past the end and throw.
  if (reply.size() < kTimeOffset + kTimePattern.size())
    return Fail("response.Substring ArgumentOutOfRangeException", reply);
  const auto time = ParseTime(reply.substr(kTimeOffset, kTimePattern.size()));
  const bool formed = Fits(reply.substr(0, kDayPattern.size()), kDayPattern) &&
                      reply.substr(kTimeOffset + kTimePattern.size()).starts_with(' ');
  // The order matters: DayAgrees dereferences the time and takes the day's characters for digits,
  // so both checks must have passed before it runs.
  return time && formed && DayAgrees(reply, *time) ? time : Fail("DateTime.Parse FormatException", reply);
}

}  // namespace game
