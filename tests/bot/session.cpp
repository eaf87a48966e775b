/*
 * Runs the game frame by frame with one simulated thumb and judges how the run is going. Steering
 * and tapping play their frames through Tick, which steps the game, adds up game time, keeps the
 * score and restarts the game when that is due. Tick throws LevelChanged once the level is gone,
 * and Stuck after too long without progress; AwaitLevel then has to find the new level before play
 * goes on. stick_origin_ holds where the thumb went down on the joystick, and a tap lifts it
 * first, because there is one pointer for both.
 */
#include "bot/session.h"

#include <cxxabi.h>
#include <fmt/format.h>

#include <fstream>

#include "base/buildings/building.h"
#include "bot/senses.h"
#include "core/game/game_c.h"
#include "engine/platform/device.h"
#include "engine/platform/files.h"
#include "engine/platform/pointer.h"
#include "engine/scene/clock.h"
#include "engine/ui/button.h"
#include "engine/ui/canvas.h"
#include "engine/ui/joystick.h"
#include "support/game/save_text.h"

namespace bot {
namespace {

using engine::PointerAction;
using engine::Vec2;

constexpr int kFramesInASecond = 40;
constexpr int kFramesInAMinute = 60 * kFramesInASecond;
constexpr float kSight = 30;
constexpr int kPatience = 30 * kFramesInAMinute;
constexpr int kWavesInATen = 10;

// The first wave of the ten that a wave belongs to: 1 to 10 give 1, 11 to 20 give 11. Division
// rounds toward zero, so wave 0 also lands in the first ten.
int TenOf(int wave) { return (wave - 1) / kWavesInATen * kWavesInATen + 1; }

engine::Button* ButtonAround(engine::Object& element) {
  // Climbs from the element to its ancestors and takes the first button found in the subtree of
  // each, so a button on, or inside, the element wins over one beside it.
  for (engine::Object* object = &element; object; object = object->Parent()) {
    const auto buttons = object->GetAllInTree<engine::Button>();
    if (!buttons.empty()) return buttons.front();
  }
  return nullptr;
}

// Gives the class of the object itself, not of the reference, without its namespace: game::Trap
// becomes Trap. The demangler allocates with malloc, hence std::free, and the result is copied
// before that buffer goes.
std::string ClassOf(const engine::Component& thing) {
  const std::unique_ptr<char, void (*)(void*)> name(
      abi::__cxa_demangle(typeid(thing).name(), nullptr, nullptr, nullptr), std::free);
  return name.get() + std::string_view("game::").size();
}

/// Grows whenever the player achieves something that lasts.
int Progress() {
  const game::GameData& save = Save();
  const auto built = [](const auto& records) { return std::ranges::count_if(records, &game::BuildigInform::IsBuild); };
  // Waves past the last boss can be won for ever, and so prove nothing.
  constexpr int kLastWaveThatCounts = 100;
  // Callers look only at whether this sum has changed, so its parts need no common unit.
  return static_cast<int>(save.TutorStep.Value() + std::min(WaveNumber(), kLastWaveThatCounts) +
                          save.SpawnerCount.Value() + std::ranges::count(save.TrainParts, true) +
                          built(save.Transformators) + built(save.Buildings) + built(save.Traps) +
                          built(save.TrainTrack) + built(save.FireFance) + built(save.Hotels) + built(save.Fances) +
                          built(save.Doors));
}

}  // namespace

Session::Session(const Options& session_options)
    : GameHarness(session_options.data_dir, session_options.seed),
      options(session_options),
      album_(options.shots),
      life_(options.restart_every),
      next_restart_(life_) {
  Boot();
}

void Session::Tick() {
  Step();
  game_seconds_ += engine::Clock::Delta();
  KeepScore();
  album_.Watch();
  if (options.restart_every > 0 && game_seconds_ >= next_restart_) {
    // A restart ends a wave, and a wave may take longer than the interval. So a life that achieved nothing is
    // followed by one twice as long.
    life_ = std::exchange(progress_at_restart_, Progress()) == Progress() ? 2 * life_ : options.restart_every;
    next_restart_ = game_seconds_ + life_;
    // Forgets the thumb without LetGo, which would play another frame from inside this one. The
    // next Steer presses anew.
    stick_origin_.reset();
    Restart();
    // Whatever the callers hold of the old level is gone, so they are made to drop their errand.
    throw LevelChanged();
  }
  if (!level_) throw LevelChanged();
}

void Session::AwaitLevel() {
  if (!RunUntil([] { return game::GameScene::Current() != nullptr; }, 10)) throw Stuck("no level loads");
  level_ = game::GameScene::Current();
}

void Session::Steer(engine::Vec3 direction) {
  const engine::Joystick& stick = *game::GameC::Instance->MoveJoystick;
  // The game may have let go of the stick by itself. The thumb is then lifted, so that it can be
  // put down again below.
  if (stick_origin_ && !stick.IsHeld()) LetGo();
  if (!stick_origin_) {
    // The thumb goes down wherever nothing covers the stick.
    for (const float height : {0.45F, 0.55F, 0.65F, 0.75F}) {
      const Vec2 point = engine::Screen::Size() * Vec2(0.5F, height);
      if (!stick_origin_ && engine::Canvas::ElementAt(point) == &stick.Owner()) stick_origin_ = point;
    }
    // This frame only presses; the direction takes effect from the next call on. If every spot is
    // covered, the frame passes without a touch.
    if (stick_origin_) engine::Pointer::Feed(PointerAction::kPress, *stick_origin_);
  } else {
    const float travel = stick.radius * stick.Owner().World().scale.x;
    // World +z is right on the screen and world -x is up, so a direction of (0, 0, 1) pulls the
    // thumb right by the full travel.
    engine::Pointer::Feed(PointerAction::kMove, *stick_origin_ + Vec2(direction.z, -direction.x) * travel);
  }
  Tick();
}

void Session::LetGo() {
  // Cleared before the release is fed, because that plays a frame. If the thumb is not down, no
  // frame passes.
  if (!std::exchange(stick_origin_, std::nullopt)) return;
  Feed(false, engine::Pointer::Position());
}

bool Session::Push(engine::Object& element) {
  const engine::Ref<engine::Button> button = ButtonAround(element);
  LetGo();
  // Checked after LetGo, whose frame may have removed, disabled or covered the button.
  if (!button || !button->IsInteractable() || !IsReachable(button->Owner())) return false;
  const Vec2 point = MiddleOf(button->Owner());
  // Press and release take a frame each, and a third lets the game respond. True means that the
  // tap was made, not that it had an effect.
  Feed(true, point);
  Feed(false, point);
  Tick();
  return true;
}

bool Session::Push(const engine::Component& screen, std::string_view name) {
  engine::Object* element = screen.Owner().Find(name);
  // A missing name is an error that ends the run, while a button that is merely hidden or off
  // gives false.
  if (!element) throw Stuck(fmt::format("{} has no \"{}\"", screen.Owner().Name(), name));
  return Push(*element);
}

void Session::Doing(std::string errand) {
  if (options.verbose && errand != errand_) fmt::print("{:7.1f} {}\n", game_seconds_, errand);
  errand_ = std::move(errand);
}

void Session::RestartWithout(const std::string& member) {
  stick_origin_.reset();
  Restart([this, &member] {
    const std::filesystem::path save = DataDir() / "prefs" / "Data";
    // The text has to be read in full before the same file is opened for writing, which empties
    // it.
    const std::string text = support::WithValue(engine::ReadFile(save).value_or(""), member, R"("lost")");
    std::filesystem::remove(DataDir() / "prefs" / "Data.bak");
    std::ofstream(save, std::ios::trunc) << text;
    fmt::print("{:5.1f} min  lost {}\n", game_seconds_ / 60, member);
  });
}

void Session::Milestone(std::string_view caption) {
  const game::GameData& save = Save();
  fmt::print(
      "{:5.1f} min  {:<16} wave {:2}, {} lost; coins {}, wood {}, boards {}, gears {}, food {}, dynamite {}, diamonds "
      "{}; health +{:.0f}%, damage +{:.0f}%\n",
      game_seconds_ / 60, caption, WaveNumber(), waves_lost_, save.Coins.Value(), save.Wood.Value(), save.Board.Value(),
      save.Gear.Value(), save.Food.Value(), save.Dinamit.Value(), save.Diamond.Value(), save.PlayerBonus.HpPercent,
      save.PlayerBonus.DamagPercent);
}

void Session::NoteWave(int wave, float lowest_health, bool lost) {
  Tens& tens = tens_[TenOf(wave)];
  tens.lowest_health = std::min(tens.lowest_health, lowest_health);
  ++tens.fought;
  if (lost) ++tens.lost;
  if (lost && !first_loss_) first_loss_ = wave;
}

// The stand is an optional within an optional. The outer one is set here even when seconds is
// empty, so "outlasted the wave" stays distinct from "has not stood yet".
void Session::NoteStand(int wave, std::optional<double> seconds) { tens_[TenOf(wave)].stand = seconds; }

bool Session::HasStoodIn(int wave) const {
  // Uses find, since indexing would add an empty row to the summary.
  const auto found = tens_.find(TenOf(wave));
  return found != tens_.end() && found->second.stand.has_value();
}

void Session::PrintSummary() const {
  fmt::print("Built: {}\nMet: {}\n", fmt::join(built_, " "), fmt::join(met_, " "));
  fmt::print("Longest without a wave won or anything built: {} s\n", longest_idle_frames_ / kFramesInASecond);
  if (first_loss_) fmt::print("First wave lost: {}\n", *first_loss_);
  if (!tens_.empty()) fmt::print("waves    fought  lost  lowest health  standing in the crowd\n");
  for (const auto& [first, tens] : tens_) {
    std::string stand = "-";
    if (tens.stand) stand = *tens.stand ? fmt::format("falls after {:.1f} s", **tens.stand) : "outlasts the wave";
    fmt::print("{:>3}-{:<3}  {:6}  {:4}  {:12.0f}%  {}\n", first, first + 9, tens.fought, tens.lost,
               100 * tens.lowest_health, stand);
  }
}

void Session::TakeCensus(bool of_buildings) {
  for (const game::FarmMonster* enemy : EnemiesWithin(kSight)) met_.insert(ClassOf(*enemy));
  // Buildings are searched for only when progress has changed, enemies at every check.
  if (!of_buildings) return;
  for (const auto& building : FindAll<game::Building>()) {
    if (building->IsBuild) built_.insert(ClassOf(*building));
  }
}

void Session::Feed(bool down, Vec2 point) {
  engine::Pointer::Feed(down ? PointerAction::kPress : PointerAction::kRelease, point);
  Tick();
}

void Session::KeepScore() {
  // On the first call there is no earlier wave, so the difference is zero and waves already in the
  // save are not counted as won.
  waves_won_ += WaveNumber() - last_wave_.value_or(WaveNumber());
  last_wave_ = WaveNumber();
  // The rest runs once in 40 frames. The count goes back to zero only at progress or when idleness
  // is forgiven.
  if (++idle_frames_ % kFramesInASecond != 0) return;
  longest_idle_frames_ = std::max(longest_idle_frames_, idle_frames_);
  const bool progressed = std::exchange(progress_, Progress()) != Progress();
  if (level_) TakeCensus(progressed);
  if (progressed) idle_frames_ = 0;
  // 30 minutes of 2400 frames each: 72000 frames without progress end the run.
  if (idle_frames_ < kPatience) return;
  // There may be no hero to ask while no level is loaded.
  const engine::Vec3 at = level_ ? HeroPosition() : engine::kZero;
  throw Stuck(
      fmt::format("no progress while trying to {}, at east {:.0f} north {:.0f}, in tutorial step {} and wave {}",
                  errand_, at.z, -at.x, Save().TutorStep.Value(), WaveNumber()));
}

}  // namespace bot
