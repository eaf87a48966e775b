// Whatever a time server answers is either read as the very time it spells, or refused with a harmless log line.

#include <fmt/chrono.h>

#include <algorithm>

#include "core/save/records.h"
#include "engine/math/math.h"
#include "engine/platform/log.h"
#include "fuzz/findings.h"
#include "services/clock/cooldown.h"
#include "services/clock/game_event_status.h"
#include "services/clock/network_clock.h"

extern "C" int LLVMFuzzerTestOneInput(const std::uint8_t* data, std::size_t size) {
  // Set before the parser runs, so that each line it logs about a refused reply is checked: no
  // error severity, printable ASCII, and at most one line break.
  engine::Log::SetSink([](engine::Severity severity, std::string_view line) {
    const auto is_plain = [](char letter) { return letter == '\n' || (letter >= ' ' && letter <= '~'); };
    fuzz::Require(severity != engine::Severity::kError, line);
    fuzz::Require(std::ranges::all_of(line, is_plain) && std::ranges::count(line, '\n') <= 1,
                  "the reply steers the log");
  });
  const std::string_view reply = fuzz::AsText(data, size);
  const auto time = game::ParseDaytimeReply(reply);
  if (!time) return 0;

  // Spelling the parsed time out again and finding it in the reply proves that no field was
  // misread or wrapped into another time.
  const std::string spelled = fmt::format("{:%y-%m-%d %H:%M:%S}", fmt::gmtime(time->time_since_epoch().count()));
  fuzz::Require(reply.find(spelled) != std::string_view::npos, "the time is not the one in the reply");
  game::GameEventData record{.Started = true};
  // The text itself is not compared; the calls are there to bring out crashes and error lines for
  // extreme times.
  game::CountdownText(game::CooldownLeft(record, engine::HoursToSeconds(24), *time));
  return 0;
}
