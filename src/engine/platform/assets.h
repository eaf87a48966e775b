#pragma once

#include <filesystem>
#include <stdexcept>
#include <string_view>

#include "engine/platform/json.h"

namespace engine {

/// The game cannot start or go on. Its text is one sentence for the player. Unlike other exceptions it leaves the
/// frame: at once from a scene's builder, and at the frame's end from a hook.
class FatalError : public std::runtime_error {
 public:
  using std::runtime_error::runtime_error;
};

namespace detail {
std::filesystem::path AssetPath(std::string_view name);
void ReadJsonFile(const std::filesystem::path& path, JsonMode mode, JsonWalk walk, void* data);
}  // namespace detail

/// Reads a file over `data`. Throws `FatalError` with the file, the key and what was expected.
template <class T>
void ReadJsonFile(const std::filesystem::path& path, T& data, JsonMode mode) {
  detail::ReadJsonFile(path, mode, &detail::WalkJson<T>, &data);
}

/// Reads `assets/<name>.json`, which must be complete. A `Describe` may throw `JsonError` to refuse what it read.
template <class T>
T LoadAsset(std::string_view name) {
  T data;
  ReadJsonFile(detail::AssetPath(name), data, JsonMode::kComplete);
  return data;
}

}  // namespace engine
