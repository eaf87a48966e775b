#include "support/screenshot.h"

#include "engine/platform/surface.h"

namespace support {

engine::Renderer& OffscreenRenderer() {
  struct Studio {
    engine::Surface surface;
    engine::Renderer renderer;
  };
  // Never destroyed: by the time statics are, the graphics driver has begun to unload.
  static Studio& studio = *new Studio;
  return studio.renderer;
}

engine::Bitmap Picture() {
  OffscreenRenderer().Draw();
  return OffscreenRenderer().ReadPicture();
}

void Screenshot(const std::filesystem::path& path) { Picture().SavePng(path); }

}  // namespace support
