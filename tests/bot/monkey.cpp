/*
 * Sends random input to the game for a span of game time, then checks that the game recovers from
 * it. PlayAsMonkey repeats Caper until the time is up, waiting for the new level whenever one
 * replaces the old, and ends with CheckAftermath, which throws Stuck on failure.
 */
#include "bot/monkey.h"

#include "bot/pilot.h"
#include "bot/senses.h"
#include "core/input/input_controller.h"
#include "engine/platform/device.h"
#include "engine/scene/clock.h"
#include "engine/ui/button.h"

namespace bot {
namespace {

using engine::Vec2;

void Caper(Session& session, engine::Random& chance) {
  const auto anywhere = [&] { return engine::Screen::Size() * Vec2{chance.Value(), chance.Value()}; };
  // One roll picks the act by bands: 30, for example, lies from 22 up to 54 and pushes a button.
  const int roll = chance.Range(0, 100);
  if (roll < 2) {
    engine::Engine::Current().LoseFocus();
  } else if (roll < 15) {
    session.LetGo();
    session.Tap(anywhere());
  } else if (roll < 22) {
    session.LetGo();
    const Vec2 from = anywhere();
    session.Drag(from, anywhere());
  } else if (roll < 55) {
    std::vector<engine::Button*> buttons = engine::Button::AllLive();
    // Sorted by serial so that the same seed picks the same button, whatever order the list came
    // in.
    std::ranges::sort(buttons, {}, &engine::Button::Serial);
    if (!buttons.empty()) session.Push(*chance.Pick(buttons));
  } else if (roll < 85) {
    const engine::Vec3 direction = engine::Euler(0, chance.Range(0.0F, 360.0F), 0) * engine::kForward;
    for (int frames = chance.Range(5, 80); frames > 0; --frames) session.Steer(direction);
  } else {
    session.LetGo();
  }
  for (int frames = chance.Range(1, 20); frames > 0; --frames) session.Tick();
}

void CheckAftermath(Session& session) {
  Pilot pilot(session);
  const auto running = [] { return engine::Clock::Scale() == 1 && game::InputController::Instance->Interactable(); };
  for (int frames = 0; frames < 1200 && !running(); ++frames) {
    pilot.ClearTheScreen();
    session.Tick();
  }
  // The loop also ends when its 1200 frames run out, so the state is tested once more.
  if (!running()) throw Stuck("the monkey left game time or the input stopped");
  const game::GameData& save = Save();
  for (const auto* counter : {&save.Coins, &save.Diamond, &save.PurchaseDiamond, &save.Wood, &save.Board, &save.Food,
                              &save.Dinamit, &save.Gear, &save.SpawnMonsters}) {
    if (counter->Value() < 0) throw Stuck("the monkey left a counter negative");
  }
}

}  // namespace

void PlayAsMonkey(Session& session, float minutes) {
  engine::Random chance(session.options.seed);
  const double end = session.GameSeconds() + minutes * 60;
  session.Doing("play as a monkey");
  while (true) {
    try {
      session.AwaitLevel();
      for (double seen = -1; session.GameSeconds() < end; Caper(session, chance)) {
        // Idleness is forgiven only when game time has moved since the last caper, so a game that
        // stands still can still be noticed.
        if (std::exchange(seen, session.GameSeconds()) != session.GameSeconds()) session.ForgiveIdleness();
      }
      CheckAftermath(session);
      return;
    } catch (const LevelChanged&) {
      continue;
    }
  }
}

}  // namespace bot
