/*
 * Writes coloured messages and listings of collections to the engine's log. The tagged variants
 * differ only in the colours that they pass to one private printer. `ListAllItems` logs what
 * `ItemsToString` builds, and its map form turns the numbers off, since the keys already label the
 * lines.
 */
#pragma once

#include <fmt/core.h>

#include <map>
#include <string>
#include <string_view>

#include "engine/platform/log.h"

namespace game {

/// Tagged lines in colour.
class MyDebug {
 public:
  static void Log(std::string_view t) { Print(t, "gold", "white"); }
  static void LogRed(std::string_view t) { Print(t, "red", "red"); }
  static void LogBlue(std::string_view t) { Print(t, "cyan", "cyan"); }
  static void LogGreen(std::string_view t) { Print(t, "green", "green"); }

 private:
  static void Print(std::string_view text, std::string_view arrow_color, std::string_view text_color) {
    // `Log("Hi")` gives `arrow:gold:b; Hi:white:b;`, so each part is a text followed by its own
    // colour.
    engine::Log::Rich(fmt::format("arrow:{}:b; {}:{}:b;", arrow_color, text, text_color));
  }
};

class DebugPell {
 public:
  /// A green line of anything that can be formatted, or of nothing.
  template <class T = std::string_view>
  static void Massage(const T& s = {}) {
    engine::Log::Info("<color=green>{}</color>", s);
  }
};

/// Listings of collections, one item at a time.
class DebugTools {
 public:
  // The default converter, which needs items that fmt can format. Others need a function of their
  // own.
  struct OwnText {
    template <class T>
    std::string operator()(const T& item) const {
      return fmt::format("{}", item);
    }
  };

  template <class Items, class ToStringFunc = OwnText>
  static std::string ItemsToString(const Items& items, std::string_view caption = "", ToStringFunc toString = {},
                                   std::string_view delim = "\n", bool skipNumbers = false) {
    std::string listing;
    int number = 0;
    for (const auto& item : items) {
      // Goes by the text gathered so far, not by the position. With numbers off, leading items
      // that convert to nothing therefore get no delimiter after them.
      if (!listing.empty()) listing += delim;
      // Numbers start at 0, so the items a and b give "0: a" and "1: b".
      if (!skipNumbers) listing += fmt::format("{}: ", number++);
      listing += toString(item);
    }
    // An empty collection with a caption still gives the caption and a line break.
    return caption.empty() ? listing : fmt::format("{}\n{}", caption, listing);
  }

  template <class Items, class ToStringFunc = OwnText>
  static void ListAllItems(const Items& items, std::string_view caption = "", ToStringFunc toString = {},
                           bool skipNumbers = false) {
    engine::Log::Info("{}", ItemsToString(items, caption, toString, "\n", skipNumbers));
  }

  template <class Key, class Value>
  static void ListAllItems(const std::map<Key, Value>& dictionary, std::string_view caption = "") {
    const auto line = [](const auto& entry) { return fmt::format("{}: {}", entry.first, entry.second); };
    // Four arguments fit only the general overload, so this does not call itself.
    ListAllItems(dictionary, caption, line, true);
  }
};

}  // namespace game
