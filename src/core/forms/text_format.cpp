/*
 * Turns numbers into text for labels. `FormatNumbers` walks through the format and offers each
 * position to `TakeField`, which either consumes a whole field or leaves the view untouched. A
 * malformed field therefore shows up as plain text instead of failing.
 */
#include "core/forms/text_format.h"

#include <fmt/core.h>

#include <charconv>
#include <optional>

namespace game {

namespace {

/// Takes the marker and the number after it off the front, if they are there.
std::optional<int> TakeNumber(std::string_view& text, std::string_view marker) {
  if (!text.starts_with(marker)) return std::nullopt;
  // Spaces before the number are skipped because `from_chars` accepts none. With nothing but
  // spaces left the search returns `npos`, and `min` keeps the pointer inside the text.
  const std::size_t digits = std::min(text.find_first_not_of(' ', marker.size()), text.size());
  int number = 0;
  const auto [end, error] = std::from_chars(text.data() + digits, text.data() + text.size(), number);
  if (error != std::errc()) return std::nullopt;
  text.remove_prefix(end - text.data());
  return number;
}

/// Takes one field off the front and fills it. Anything else is left where it is.
std::optional<std::string> TakeField(std::string_view& format, std::initializer_list<float> numbers) {
  // Works on a copy, so a field that turns out malformed halfway leaves `format` as it was.
  std::string_view rest = format;
  const int index = TakeNumber(rest, "{").value_or(-1);
  const int width = TakeNumber(rest, ",").value_or(0);
  const int decimals = TakeNumber(rest, ":F").value_or(-1);
  // A missing index has become -1 and is refused here with those out of range; a missing width or
  // precision is allowed.
  if (index < 0 || index >= std::ssize(numbers) || !rest.starts_with('}')) return std::nullopt;
  format = rest.substr(1);

  const float number = numbers.begin()[index];
  const std::string text = decimals < 0 ? FloatText(number) : fmt::format("{:.{}f}", number, decimals);
  // With "{0, 12:F2}" the number 3.14159 becomes "3.14" behind eight spaces.
  return width < 0 ? fmt::format("{:<{}}", text, -width) : fmt::format("{:>{}}", text, width);
}

}  // namespace

std::string FloatText(float value) { return fmt::format("{:.7g}", value); }

std::string PercentText(float fraction) { return fmt::format("{:.0f}%", fraction * 100); }

std::string DistanceText(float metres) { return fmt::format("{:.1f} m", metres); }

std::string FormatNumbers(std::string_view format, std::initializer_list<float> numbers) {
  std::string result;
  while (!format.empty()) {
    if (const auto field = TakeField(format, numbers)) {
      result += *field;
    } else {
      // Only one character is passed over, so a field may start right after it: "{{0}" gives a
      // brace and then the number.
      result += format.front();
      format.remove_prefix(1);
    }
  }
  return result;
}

}  // namespace game
