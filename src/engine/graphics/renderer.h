#pragma once

#include <memory>

#include "engine/graphics/bitmap.h"

namespace engine {

struct FrameStats {
  int triangles = 0;  // Of the meshes in view, not counting their shadows.
  int mesh_calls = 0;
  int canvas_calls = 0;
};

/// Draws the running engine's scenes and canvases, and changes nothing in them. It needs a `Surface`, which must
/// outlive it; it may itself outlive an engine and go on to draw the next.
class Renderer {
 public:
  /// Throws `FatalError` when the typeface is missing.
  Renderer();
  ~Renderer();

  /// Makes a picture of the screen's size, off the screen.
  FrameStats Draw();

  /// Spends a few milliseconds on something that a hidden screen will need, so that its first showing does not
  /// stall. False when nothing is left to do.
  bool PaintAhead();

  /// Copies the latest picture to the surface.
  void Present() const;

  /// Waits until the latest picture is complete.
  void Finish() const;

  Bitmap ReadPicture() const;

 private:
  struct Parts;

  std::unique_ptr<Parts> parts_;
};

}  // namespace engine
