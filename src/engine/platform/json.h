#pragma once

#include <array>
#include <stdexcept>
#include <string>
#include <string_view>
#include <type_traits>
#include <vector>

namespace engine {

/// Says where the text went wrong and what was expected there.
class JsonError : public std::runtime_error {
 public:
  using std::runtime_error::runtime_error;
};

/// Walks the members of a plain data class, to write or to read them. A class lists each member once:
///
///     void Describe(engine::JsonFields& field) {
///       field("Health", Health);
///       field("Costs", Costs);
///     }
///
/// Members are flags, whole numbers, floats, texts, enumerations, vectors, arrays and other such classes.
class JsonFields {
 public:
  virtual ~JsonFields() = default;

  template <class T>
  void operator()(std::string_view name, T& member) {
    if (!BeginMember(name, /*optional=*/false)) return;
    Visit(member);
    EndValue();
  }

  /// A member that even a complete text may leave out.
  template <class T>
  void Optional(std::string_view name, T& member) {
    if (!BeginMember(name, /*optional=*/true)) return;
    Visit(member);
    EndValue();
  }

  template <class T>
  void Visit(T& value) {
    if constexpr (std::is_enum_v<T>) {
      int number = static_cast<int>(value);
      Scalar(number);
      value = static_cast<T>(number);
    } else if constexpr (requires { value.Describe(*this); }) {
      BeginObject();
      value.Describe(*this);
      EndObject();
    } else {
      Scalar(value);
    }
  }

  template <class T>
  void Visit(std::vector<T>& list) {
    list.resize(BeginArray(list.size(), /*fixed=*/false));
    VisitElements(list, list.size());
  }

  template <class T, std::size_t N>
  void Visit(std::array<T, N>& list) {
    VisitElements(list, BeginArray(N, /*fixed=*/true));
  }

 protected:
  virtual void Scalar(bool& value) = 0;
  virtual void Scalar(int& value) = 0;
  virtual void Scalar(float& value) = 0;
  virtual void Scalar(std::string& value) = 0;
  virtual void BeginObject() = 0;
  virtual void EndObject() = 0;

  /// False when the member is absent and keeps its value.
  virtual bool BeginMember(std::string_view name, bool optional) = 0;

  /// Returns how many elements to visit.
  virtual std::size_t BeginArray(std::size_t size, bool fixed) = 0;
  virtual void BeginElement(std::size_t index) = 0;
  virtual void EndArray() = 0;

  /// Closes a member or an element.
  virtual void EndValue() = 0;

 private:
  template <class List>
  void VisitElements(List& list, std::size_t count) {
    for (std::size_t i = 0; i < count; ++i) {
      BeginElement(i);
      Visit(list[i]);
      EndValue();
    }
    EndArray();
  }
};

enum class JsonMode {
  kComplete,  // Every member but the optional ones must be there, and every fixed array at its length.
  kExact,     // As the writer writes it: every member, the optional ones too, and every fixed array at its length.
  kLenient,   // What is missing keeps its value, and surplus elements are passed over.
  kSalvage,   // As lenient, and a value of the wrong kind or out of range, a number beyond a double too, keeps its own.
              // A text that breaks off, or runs on past its end, gives every value that was whole before the break, a
              // number once a comma or a blank shows where it ends, and invalid UTF-8 in it is replaced.
};

namespace detail {
using JsonWalk = void (*)(JsonFields&, void*);
std::string WriteJson(JsonWalk walk, void* data);
std::size_t ReadJson(std::string_view text, JsonMode mode, JsonWalk walk, void* data);

template <class T>
void WalkJson(JsonFields& fields, void* data) {
  fields.Visit(*static_cast<T*>(data));
}
}  // namespace detail

/// Compact, with the members in the order they are listed.
template <class T>
std::string ToJson(const T& data) {
  // Listing a member once means the walk takes it writable; the writer leaves every value as it is.
  return detail::WriteJson(&detail::WalkJson<T>, const_cast<T*>(&data));
}

/// Reads over `data`, and returns how many flags, numbers and texts it took from the text. Throws `JsonError` for a
/// text that is no JSON or has a value of the wrong kind or size, unless it salvages.
template <class T>
std::size_t FromJson(std::string_view text, T& data, JsonMode mode) {
  return detail::ReadJson(text, mode, &detail::WalkJson<T>, &data);
}

/// The text as a JSON string, with its quotes.
std::string JsonQuoted(std::string_view text);

}  // namespace engine
