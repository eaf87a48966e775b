/*
 * Edits JSON as text, by counting brackets instead of parsing. Both editors cut at the range that
 * ValueOf finds, and throw when there is none.
 */
#include "support/game/save_text.h"

#include <stdexcept>

namespace support {

std::pair<std::size_t, std::size_t> ValueOf(const std::string& text, const std::string& member) {
  const std::size_t name = text.find('"' + member + "\":");
  if (name == std::string::npos) return {std::string::npos, std::string::npos};
  // The 3 covers two quotes and a colon. In {"Gear":5,"Wood":7} the name Gear is found at 1, so
  // its value runs from 8 to 9.
  const std::size_t start = name + member.size() + 3;
  std::size_t end = start;
  // Commas inside a nested object or array do not end the value.
  for (int depth = 0; end < text.size() && (depth > 0 || (text[end] != ',' && text[end] != '}')); ++end) {
    if (text[end] == '{' || text[end] == '[') ++depth;
    if (text[end] == '}' || text[end] == ']') --depth;
  }
  return {start, end};
}

std::string Without(std::string text, const std::string& member) {
  const auto [start, end] = ValueOf(text, member);
  if (start == std::string::npos) throw std::invalid_argument("no such member: " + member);
  const std::size_t name = start - member.size() - 3;
  return text.erase(name, end - name + (end < text.size() && text[end] == ',' ? 1 : 0));
}

std::string WithValue(std::string text, const std::string& member, const std::string& value) {
  const auto [start, end] = ValueOf(text, member);
  if (start == std::string::npos) throw std::invalid_argument("no such member: " + member);
  return text.replace(start, end - start, value);
}

}  // namespace support
