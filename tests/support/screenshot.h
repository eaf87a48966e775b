#pragma once

#include <filesystem>

#include "engine/graphics/renderer.h"

namespace support {

/// The process's one renderer, which needs no display. It is started on first use.
engine::Renderer& OffscreenRenderer();

/// The running engine as a player would see it now, at the size that `engine::Screen` has.
engine::Bitmap Picture();

/// Writes that picture as a PNG file.
void Screenshot(const std::filesystem::path& path);

}  // namespace support
