#pragma once

#include <chrono>
#include <optional>
#include <string_view>

namespace game {

/// Asks a daytime-protocol server for the time, in UTC. Blocks for at most a second and a half.
std::optional<std::chrono::sys_seconds> ReadNetworkTime();

/// Reads "yy-MM-dd HH:mm:ss" from the eighth character on. A reply that holds no such time is logged.
std::optional<std::chrono::sys_seconds> ParseDaytimeReply(std::string_view reply);

}  // namespace game
