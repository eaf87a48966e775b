#pragma once

#include <filesystem>
#include <optional>
#include <string>
#include <string_view>

namespace engine {

/// Nothing when there is no such file. Throws `std::system_error` when there is one that cannot be read.
std::optional<std::string> ReadFile(const std::filesystem::path& path);

/// Returns once the text is on the disk. Throws `std::system_error`.
void WriteFileDurably(const std::filesystem::path& path, std::string_view text);

/// Returns once the folder's renames are on the disk. Throws `std::system_error`.
void SyncFolder(const std::filesystem::path& path);

}  // namespace engine
