#include "engine/platform/json.h"

#include <fmt/core.h>

#include <charconv>
#include <cmath>
#include <limits>
#include <nlohmann/json.hpp>
#include <optional>

namespace engine {
namespace {

using Json = nlohmann::json;

class Writer : public JsonFields {
 public:
  std::string text;

 private:
  void Scalar(bool& value) override { text += value ? "true" : "false"; }
  void Scalar(int& value) override { Number(value); }
  void Scalar(float& value) override { Number(std::isfinite(value) ? value : 0.0F); }
  void Scalar(std::string& value) override { text += JsonQuoted(value); }
  void BeginObject() override { text += '{'; }
  void EndObject() override { Close('}'); }
  void BeginElement(std::size_t /*index*/) override {}
  void EndArray() override { Close(']'); }
  void EndValue() override { text += ','; }

  bool BeginMember(std::string_view name, bool /*optional*/) override {
    text.append(1, '"').append(name).append("\":");
    return true;
  }

  std::size_t BeginArray(std::size_t size, bool /*fixed*/) override {
    text += '[';
    return size;
  }

  template <class T>
  void Number(T value) {
    std::array<char, 32> digits{};
    text.append(digits.data(), std::to_chars(digits.begin(), digits.end(), value).ptr);
  }

  void Close(char bracket) {
    if (text.back() == ',') text.pop_back();
    text += bracket;
  }
};

class Reader : public JsonFields {
 public:
  Reader(const Json& root, JsonMode mode) : mode_(mode), trail_{{&root, {}, 0}} {}

  std::size_t ScalarsTaken() const { return taken_; }

 private:
  struct Place {
    const Json* value;
    std::string_view member;  // Empty for an element of an array.
    std::size_t index;
  };

  void Scalar(bool& value) override {
    if (Take(Here().is_boolean(), "true or false")) value = Taken<bool>();
  }
  void Scalar(int& value) override {
    if (Take(Here().is_number_integer() && Fits<int>(), "a whole number")) value = Taken<int>();
  }
  void Scalar(float& value) override {
    if (Take(Here().is_number() && Fits<float>(), "a number")) value = Taken<float>();
  }
  void Scalar(std::string& value) override {
    if (Take(Here().is_string(), "a text")) value = Taken<std::string>();
  }
  // An object of the wrong kind finds none of its members, and so keeps them all.
  void BeginObject() override { Take(Here().is_object(), "an object"); }
  void EndObject() override {}
  void EndArray() override {}
  void EndValue() override { trail_.pop_back(); }

  // An element that the text lacks is null, which salvaging keeps as it was.
  void BeginElement(std::size_t index) override {
    static const Json kNothing;
    trail_.push_back({Here().is_array() && index < Here().size() ? &Here()[index] : &kNothing, {}, index});
  }

  bool BeginMember(std::string_view name, bool optional) override {
    const auto found = Here().find(name);
    if (found == Here().end()) {
      Expect(mode_ == JsonMode::kLenient || mode_ == JsonMode::kSalvage || (optional && mode_ == JsonMode::kComplete),
             fmt::format("a member \"{}\"", name));
      return false;
    }
    trail_.push_back({&*found, name, 0});
    return true;
  }

  std::size_t BeginArray(std::size_t size, bool fixed) override {
    if (!Take(Here().is_array(), "an array")) return fixed ? 0 : size;
    const std::size_t stored = Here().size();
    if (!fixed) return stored;
    Expect(stored == size || mode_ == JsonMode::kLenient || mode_ == JsonMode::kSalvage,
           fmt::format("{} elements", size));
    return std::min(stored, size);
  }

  const Json& Here() const { return *trail_.back().value; }

  template <class T>
  bool Fits() const {
    const double number = Here().get<double>();
    if constexpr (std::is_floating_point_v<T>) {
      // Whatever rounds to a finite value, which takes in the shortest text of the largest one: the writer gives
      // 3.4028235e+38 for the largest float, and that lies above it as a double.
      constexpr T kLargest = std::numeric_limits<T>::max();
      const double half_step = (double{kLargest} - double{std::nextafter(kLargest, T{0})}) / 2;
      return std::abs(number) < double{kLargest} + half_step;
    } else {
      return number >= std::numeric_limits<T>::lowest() && number <= std::numeric_limits<T>::max();
    }
  }

  /// Whether the value here is of the kind wanted. Only salvaging goes on when it is not.
  bool Take(bool satisfied, std::string_view what) const {
    if (mode_ != JsonMode::kSalvage) Expect(satisfied, what);
    return satisfied;
  }

  template <class T>
  T Taken() {
    ++taken_;
    return Here().get<T>();
  }

  void Expect(bool satisfied, std::string_view what) const {
    if (satisfied) return;
    std::string path;
    for (std::size_t i = 1; i < trail_.size(); ++i) {
      const Place& place = trail_[i];
      path +=
          place.member.empty() ? fmt::format("[{}]", place.index) : fmt::format("{}{}", i > 1 ? "." : "", place.member);
    }
    throw JsonError(fmt::format("expected {} at {}", what, path.empty() ? "the top" : path));
  }

  JsonMode mode_;
  std::vector<Place> trail_;
  std::size_t taken_ = 0;
};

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
  Json Take(bool parsed) {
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

  bool parse_error(std::size_t /*position*/, const std::string& /*token*/, const nlohmann::detail::exception& /*e*/) {
    return false;
  }

 private:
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

Json Parse(std::string_view text, JsonMode mode) {
  if (mode == JsonMode::kSalvage) {
    WholeSoFar tree;
    const bool parsed = Json::sax_parse(ValidUtf8(text), &tree);
    return tree.Take(parsed);
  }
  try {
    return Json::parse(text);
  } catch (const Json::parse_error& error) {
    throw JsonError(fmt::format("expected valid JSON at byte {}", error.byte));
  } catch (const Json::out_of_range&) {
    throw JsonError("expected numbers within range");
  }
}

}  // namespace

std::string detail::WriteJson(JsonWalk walk, void* data) {
  Writer writer;
  walk(writer, data);
  return std::move(writer.text);
}

std::size_t detail::ReadJson(std::string_view text, JsonMode mode, JsonWalk walk, void* data) {
  // The library parses and frees without recursion, and the reader goes no deeper than the data class does.
  const Json root = Parse(text, mode);
  Reader reader(root, mode);
  walk(reader, data);
  return reader.ScalarsTaken();
}

std::string JsonQuoted(std::string_view text) {
  return Json(text).dump(-1, ' ', false, Json::error_handler_t::replace);
}

}  // namespace engine
