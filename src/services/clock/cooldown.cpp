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

// Nothing else writes a record that is started and finished at once.
bool IsCooldownRunning(const GameEventData& record) { return record.Started; }

void ForgetCooldownStart(GameEventData& record) { record = {.Started = true, .Finished = true}; }

int CooldownLeft(GameEventData& record, int seconds, chrono::sys_seconds now) {
  if (record.Started && record.Finished) {
    StartCooldown(record, now);
    return seconds;
  }
  const auto left = static_cast<int>(static_cast<std::uint32_t>(record.StartedTime) + seconds - LowSeconds(now));
  return std::min(left, seconds);
}

}  // namespace game
