/*
 * Builds the paths of assets and reads JSON files, naming the file in the error when that fails.
 */
#include "engine/platform/assets.h"

#include <fmt/core.h>

#include "engine/platform/files.h"
#include "engine/scene/engine.h"

namespace engine {

std::filesystem::path detail::AssetPath(std::string_view name) {
  return Engine::Current().Options().assets_dir / fmt::format("{}.json", name);
}

void detail::ReadJsonFile(const std::filesystem::path& path, JsonMode mode, JsonWalk walk, void* data) {
  try {
    const std::optional<std::string> text = ReadFile(path);
    if (!text) throw JsonError("there is no such file");
    // `ReadFile` reports system errors as `std::system_error`, which is a `std::runtime_error`, so
    // the handler below words them as well.
    ReadJson(*text, mode, walk, data);
  } catch (const std::runtime_error& error) {
    throw FatalError(fmt::format("Cannot use {}: {}.", path.string(), error.what()));
  }
}

}  // namespace engine
