#include "engine/platform/json_salvage.h"

#include <algorithm>
#include <array>
#include <cmath>
#include <cstdlib>
#include <optional>
#include <string>
#include <vector>

namespace engine::detail {
namespace {

using Json = nlohmann::json;

constexpr const char* kNumberLetters = "0123456789+-.eE";

/// Builds the tree of a text as far as it is whole. A value joins its parent once it is complete, and a number only
/// once what follows shows where it ends, since a break can fall within its digits. At a break, the objects and
/// arrays still open keep what they hold.
class WholeSoFar {
 public:
  using number_integer_t = Json::number_integer_t;
  using number_unsigned_t = Json::number_unsigned_t;
  using number_float_t = Json::number_float_t;
  using string_t = Json::string_t;
  using binary_t = Json::binary_t;

  /// Null when nothing was whole.
  Json Result(bool parsed) {
    if (parsed) Settle();
    pending_.reset();
    while (!open_.empty()) Close();
    return std::move(root_);
  }

  bool null() { return Add(nullptr); }
  bool boolean(bool value) { return Add(value); }
  bool number_integer(number_integer_t value) { return Hold(value); }
  bool number_unsigned(number_unsigned_t value) { return Hold(value); }
  bool number_float(number_float_t value, const string_t& /*text*/) { return Hold(value); }
  bool string(string_t& value) { return Add(std::move(value)); }
  bool binary(binary_t& /*value*/) { return Add(nullptr); }  // Only binary formats have these.

  bool start_object(std::size_t /*size*/) { return Open(Json::object()); }
  bool end_object() { return Close(); }
  bool start_array(std::size_t /*size*/) { return Open(Json::array()); }
  bool end_array() { return Close(); }

  bool key(string_t& name) {
    Settle();
    open_.back().key = std::move(name);
    return true;
  }

  // What was read last begins with a number that is still held, if one is: one that a comma or a blank follows
  // has all its digits.
  bool parse_error(std::size_t /*position*/, const std::string& last_read, const nlohmann::detail::exception& /*e*/) {
    const std::string_view after =
        std::string_view(last_read).substr(std::min(last_read.find_first_not_of(kNumberLetters), last_read.size()));
    if (after.starts_with(',') || after.starts_with(' ') ||
        std::ranges::any_of(kEscapedBlanks, [after](std::string_view blank) { return after.starts_with(blank); }))
      Settle();
    return false;
  }

 private:
  static constexpr std::array<std::string_view, 3> kEscapedBlanks{"<U+0009>", "<U+000A>", "<U+000D>"};

  struct Container {
    Json value;
    std::string key;  // Of the member whose value comes next, in an object.
  };

  bool Hold(Json number) {
    Settle();
    pending_ = std::move(number);
    return true;
  }

  void Settle() {
    if (pending_) Put(*std::exchange(pending_, std::nullopt));
  }

  bool Add(Json value) {
    Settle();
    Put(std::move(value));
    return true;
  }

  bool Open(Json container) {
    Settle();
    open_.push_back({std::move(container), {}});
    return true;
  }

  bool Close() {
    Settle();
    Json done = std::move(open_.back().value);
    open_.pop_back();
    Put(std::move(done));
    return true;
  }

  void Put(Json value) {
    if (open_.empty()) {
      root_ = std::move(value);
    } else if (open_.back().value.is_object()) {
      open_.back().value[open_.back().key] = std::move(value);
    } else {
      open_.back().value.push_back(std::move(value));
    }
  }

  std::vector<Container> open_;
  std::optional<Json> pending_;
  Json root_;
};

/// The text with each byte that is not part of a well-formed UTF-8 sequence replaced by U+FFFD.
std::string ValidUtf8(std::string_view text) {
  constexpr std::string_view kReplacement = "\xEF\xBF\xBD";
  std::string valid;
  valid.reserve(text.size());
  const auto byte = [text](std::size_t at) { return at < text.size() ? static_cast<unsigned char>(text[at]) : 0; };
  const auto within = [](unsigned char value, unsigned char low, unsigned char high) {
    return value >= low && value <= high;
  };
  for (std::size_t at = 0; at < text.size();) {
    const unsigned char lead = byte(at);
    // The range of the second byte, which rules out overlong forms, surrogates and what lies past U+10FFFF.
    unsigned char low = 0x80;
    unsigned char high = 0xBF;
    std::size_t length = 1;
    if (lead >= 0xC2 && lead <= 0xDF) {
      length = 2;
    } else if (lead >= 0xE0 && lead <= 0xEF) {
      length = 3;
      low = lead == 0xE0 ? 0xA0 : 0x80;
      high = lead == 0xED ? 0x9F : 0xBF;
    } else if (lead >= 0xF0 && lead <= 0xF4) {
      length = 4;
      low = lead == 0xF0 ? 0x90 : 0x80;
      high = lead == 0xF4 ? 0x8F : 0xBF;
    } else if (lead >= 0x80) {
      length = 0;
    }
    bool whole = length > 0 && (length == 1 || within(byte(at + 1), low, high));
    for (std::size_t next = 2; whole && next < length; ++next) whole = within(byte(at + next), 0x80, 0xBF);
    if (whole) {
      valid.append(text.substr(at, length));
      at += length;
    } else {
      valid.append(kReplacement);
      ++at;
    }
  }
  return valid;
}

/// Each number that no double holds, outside texts, made null: the library would stop reading there.
std::string WithinDoubles(std::string text) {
  bool quoted = false;
  for (std::size_t at = 0; at < text.size(); ++at) {
    const char letter = text[at];
    if (quoted) {
      if (letter == '\\') {
        ++at;
      } else if (letter == '"') {
        quoted = false;
      }
    } else if (letter == '"') {
      quoted = true;
    } else if (letter == '-' || (letter >= '0' && letter <= '9')) {
      const std::size_t end = std::min(text.find_first_not_of(kNumberLetters, at), text.size());
      const std::string number = text.substr(at, end - at);
      if (std::isinf(std::strtod(number.c_str(), nullptr))) {
        text.replace(at, end - at, "null");
        at += 3;
      } else {
        at = end - 1;
      }
    }
  }
  return text;
}

}  // namespace

Json ParseWholeSoFar(std::string_view text) {
  WholeSoFar tree;
  const bool parsed = Json::sax_parse(WithinDoubles(ValidUtf8(text)), &tree);
  return tree.Result(parsed);
}

}  // namespace engine::detail
