/*
 * Turns the command line into engine and window options. The parser only collects raw text; the
 * size and the seed are then checked by strict readers that accept the whole text or throw. Every
 * complaint leaves as a `FatalError`, while a request for help prints the text and returns
 * nothing.
 */
#include "app/options.h"

#include <fmt/core.h>

#include <CLI/CLI.hpp>
#include <cctype>
#include <charconv>
#include <cstdint>
#include <cstdlib>
#include <limits>
#include <random>

#include "engine/platform/assets.h"

namespace app {
namespace {

constexpr int kShortestSide = 180;
constexpr int kLongestSide = 4096;

std::filesystem::path DefaultDataDir() {
  const auto folder_in = [](const char* variable) {
    const char* value = std::getenv(variable);
    return std::filesystem::path(value ? value : "");
  };
  // An unset, empty or relative variable fails the test for an absolute path, so the search moves
  // on to the home folder.
  if (const auto data = folder_in("XDG_DATA_HOME"); data.is_absolute()) return data / "ferrowick";
  if (const auto home = folder_in("HOME"); home.is_absolute()) return home / ".local/share/ferrowick";
  throw engine::FatalError("There is no home folder to save in; name a folder with --data-dir.");
}

bool ReadSide(std::string_view text, int& side) {
  const auto [end, error] = std::from_chars(text.data(), text.data() + text.size(), side);
  // Comparing `end` with the end of the text refuses trailing characters: "540px" stops at the
  // "p". `side` may already be overwritten when this returns false, so callers must not use it
  // then.
  return error == std::errc() && end == text.data() + text.size() && side >= kShortestSide && side <= kLongestSide;
}

void ReadSize(std::string_view text, engine::WindowOptions& window) {
  // The split is at the first cross, so "540x960x2" leaves "960x2" for the height, which fails.
  const std::size_t cross = text.find('x');
  if (cross == text.npos || !ReadSide(text.substr(0, cross), window.width) ||
      !ReadSide(text.substr(cross + 1), window.height)) {
    throw engine::FatalError(
        fmt::format("--size takes a width and a height from {} to {}, such as 540x960.", kShortestSide, kLongestSide));
  }
  // A size that was asked for is kept as it is, not fitted to the desktop.
  window.fit_desktop = false;
}

// Only digits: a sign, a blank or a number past 64 bits would otherwise pass for some other seed.
std::uint64_t ReadSeed(std::string_view text) {
  std::uint64_t seed = 0;
  const auto [end, error] = std::from_chars(text.data(), text.data() + text.size(), seed);
  if (text.empty() || !std::isdigit(static_cast<unsigned char>(text.front())) || error != std::errc() ||
      end != text.data() + text.size()) {
    throw engine::FatalError(fmt::format("--seed takes a whole number from 0 to {} (see --help).",
                                         std::numeric_limits<std::uint64_t>::max()));
  }
  return seed;
}

}  // namespace

std::optional<Options> ParseOptions(int argc, const char* const* argv) {
  Options options{.engine = {.seed = std::random_device()()}, .window = {.title = "Ferrowick"}};
  // Optional values tell an option that was left out from one given an empty text.
  std::optional<std::string> data_dir;
  std::optional<std::string> size;
  std::optional<std::string> seed;
  std::string scene;

  CLI::App parser("Ferrowick: build a farm base and hold it against the horde.", "ferrowick");
  parser.add_option("--data-dir", data_dir, "Where to save (default: ~/.local/share/ferrowick)")->type_name("DIR");
  parser.add_option("--size", size, "The window's size (default: 540x960, or what fits)")->type_name("WxH");
  parser.add_option("--seed", seed, "Seeds chance (default: random)")->type_name("N");
  parser.add_option("--scene", scene, "Opens a demonstration in place of the game")
      ->type_name("NAME")
      ->check(CLI::IsMember({"inventory"}));
  try {
    // `CallForHelp` derives from `ParseError`, so its handler has to stand first, or help would
    // end as an error.
    parser.parse(argc, argv);
  } catch (const CLI::CallForHelp&) {
    fmt::print("{}", parser.help());
    return std::nullopt;
  } catch (const CLI::ParseError& error) {
    throw engine::FatalError(fmt::format("{} (see --help).", error.what()));
  }

  if (size) ReadSize(*size, options.window);
  if (seed) options.engine.seed = ReadSeed(*seed);
  // An empty name, as an unset variable gives, would save in whatever folder the game was started from.
  if (data_dir && data_dir->empty()) throw engine::FatalError("--data-dir takes the name of a folder (see --help).");
  // The default is worked out only when no folder was named, so a system without a home folder can
  // still start with --data-dir.
  options.engine.data_dir = data_dir ? std::filesystem::path(*data_dir) : DefaultDataDir();
  options.inventory_demo = !scene.empty();
  return options;
}

}  // namespace app
