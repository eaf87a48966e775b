/*
 * Destroys the pieces of a cage after a short delay, skipping references that are empty.
 */
#include "base/captives/cage.h"

namespace game {
namespace {

constexpr float kCageSeconds = 0.3F;

}  // namespace

void OpenCage(const std::vector<engine::Ref<engine::Object>>& cage) {
  for (const auto& piece : cage) {
    if (piece) piece->Destroy(kCageSeconds);
  }
}

}  // namespace game
