#pragma once

#include <chrono>
#include <optional>
#include <string_view>

namespace game {

/// Asks a daytime-protocol server for the time, in UTC. Blocks for at most a second and a half.
std::optional<std::chrono::sys_seconds> ReadNetworkTime();

/// Whether the last reading had no answer, or none was made yet, which costs nothing to ask.
bool NetworkTimeInDoubt();

/// Reads a line feed, the Modified Julian Day in five digits, a blank, "yy-MM-dd HH:mm:ss" and a blank before further
/// fields. A reply of another form, or whose day number is not its date's, holds no time, and is logged.
std::optional<std::chrono::sys_seconds> ParseDaytimeReply(std::string_view reply);

}  // namespace game
