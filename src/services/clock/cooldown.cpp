#include "services/clock/cooldown.h"

#include "core/routines/extensions.h"
#include "core/save/sls.h"

namespace game {

namespace {

namespace chrono = std::chrono;

// The count wraps at 32 bits, which keeps differences exact for some 68 years.
std::uint32_t LowSeconds(chrono::sys_seconds time) { return static_cast<std::uint32_t>(Extensions::InSeconds(time)); }

}  // namespace

void StartCooldown(GameEventData& record, chrono::sys_seconds now) {
  record = {.Started = true, .StartedTime = static_cast<int>(LowSeconds(now))};
  SLS::Save();
}

bool IsCooldownRunning(const GameEventData& record) { return record.Started && !record.Finished; }

int CooldownLeft(GameEventData& record, int seconds, chrono::sys_seconds now) {
  const auto left = static_cast<int>(static_cast<std::uint32_t>(record.StartedTime) + seconds - LowSeconds(now));
  if (left <= seconds) return left;
  record.StartedTime = static_cast<int>(LowSeconds(now));
  return seconds;
}

}  // namespace game
