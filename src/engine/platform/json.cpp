#include "engine/platform/json.h"

#include <fmt/core.h>

#include <charconv>
#include <cmath>
#include <limits>
#include <nlohmann/json.hpp>

#include "engine/platform/json_salvage.h"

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
    if (OfKind(Here().is_boolean(), "true or false")) value = Taken<bool>();
  }
  void Scalar(int& value) override {
    if (OfKind(Here().is_number_integer() && Fits<int>(), "a whole number")) value = Taken<int>();
  }
  void Scalar(float& value) override {
    if (OfKind(Here().is_number() && Fits<float>(), "a number")) value = Taken<float>();
  }
  void Scalar(std::string& value) override {
    if (OfKind(Here().is_string(), "a text")) value = Taken<std::string>();
  }
  // An object of the wrong kind finds none of its members, and so keeps them all.
  void BeginObject() override { OfKind(Here().is_object(), "an object"); }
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
    if (!OfKind(Here().is_array(), "an array")) return fixed ? 0 : size;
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
  bool OfKind(bool satisfied, std::string_view what) const {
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

Json Parse(std::string_view text, JsonMode mode) {
  if (mode == JsonMode::kSalvage) return detail::ParseWholeSoFar(text);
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
