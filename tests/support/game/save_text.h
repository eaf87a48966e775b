#pragma once

#include <string>

namespace support {

/// Where the value of the first member of that name begins and ends in a save's text; npos for both without one.
std::pair<std::size_t, std::size_t> ValueOf(const std::string& text, const std::string& member);

/// The text without the first member of that name, and the comma that joined it to the next.
std::string Without(std::string text, const std::string& member);

/// The text with another value for the first member of that name.
std::string WithValue(std::string text, const std::string& member, const std::string& value);

}  // namespace support
