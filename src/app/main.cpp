/*
 * Reads the options, starts the engine and runs the chosen scene in a window; a standard exception
 * from any of these becomes a message on stderr and a failing exit code.
 */
#include <fmt/core.h>

#include <cstdlib>

#include "app/options.h"
#include "content/game.h"
#include "engine/platform/frame_loop.h"

int main(int argc, char** argv) {
  try {
    const std::optional<app::Options> options = app::ParseOptions(argc, argv);
    if (!options) return EXIT_SUCCESS;
    const engine::Engine engine(options->engine);
    engine::RunInWindow(options->window, options->inventory_demo ? content::StartInventoryDemo : content::StartGame);
    return EXIT_SUCCESS;
  } catch (const std::exception& error) {
    fmt::print(stderr, "{}\n", error.what());
    return EXIT_FAILURE;
  }
}
