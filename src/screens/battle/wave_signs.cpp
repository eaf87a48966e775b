#include "screens/battle/wave_signs.h"

#include <algorithm>
#include <cmath>

#include "base/buildings/player_hospital.h"
#include "core/book/tutorial_item.h"
#include "core/game/game_c.h"
#include "core/level/game_scene.h"
#include "core/level/game_scene_underground.h"
#include "enemies/kinds/farm_monster.h"
#include "engine/platform/pointer.h"
#include "engine/scene/clock.h"
#include "engine/scene/scenes.h"
#include "engine/ui/text.h"
#include "player/hero/player.h"
#include "player/hero/player_body.h"
#include "screens/battle/loss_notice.h"
#include "screens/battle/pointers_ui.h"
#include "screens/battle/start_wave_button.h"
#include "screens/hud/menu_ui.h"

namespace game {
namespace {

using engine::Vec3;

/// Spawn points this near the first of a group come in by the same way, and are marked as one.
constexpr float kSameEntrance = 40;

/// Game seconds of a wave for which the signs stay up.
constexpr float kIntoTheWave = 8;

/// Game seconds that he stands idle between fights before the signs come up.
constexpr float kIdle = 0.8F;

constexpr std::array<std::string_view, 4> kSides{"north", "east", "south", "west"};

PlayerHospital* FirstAid() {
  const GameScene* level = RunningLevel().Get();
  if (!level) return nullptr;
  const auto world = static_cast<std::size_t>(level->World);
  return world < level->PlayerHospitals.size() ? level->PlayerHospitals[world].Get() : nullptr;
}

/// The first point of each group of spawn points that come in by the same way.
std::vector<engine::Object*> Entrances() {
  std::vector<engine::Object*> firsts;
  GameScene* level = RunningLevel().Get();
  if (!level) return firsts;
  const auto world = static_cast<std::size_t>(level->World);
  if (world >= level->SpawnersPoints.size()) return firsts;
  for (const auto& point : level->SpawnersPoints[world].SpawnEnemyPoints) {
    if (!point) continue;
    const bool joins = std::ranges::any_of(firsts, [&point](const engine::Object* first) {
      return engine::Distance(engine::Flat(first->Position()), engine::Flat(point->Position())) < kSameEntrance;
    });
    if (!joins) firsts.push_back(point.Get());
  }
  return firsts;
}

/// In a boss fight, the one entrance that he comes in by: the nearest to where he stands at its start.
std::vector<engine::Object*> BossEntrance(const engine::Object& boss) {
  std::vector<engine::Object*> entrances = Entrances();
  if (entrances.empty()) return entrances;
  const Vec3 at = engine::Flat(boss.Position());
  engine::Object* nearest = *std::ranges::min_element(entrances, {}, [&at](const engine::Object* entrance) {
    return engine::Distance(engine::Flat(entrance->Position()), at);
  });
  return {nearest};
}

/// "a", "a and b", "a, b and c".
std::string Listed(const std::vector<std::string>& words) {
  std::string text;
  for (std::size_t i = 0; i < words.size(); ++i) {
    if (i > 0) text += i + 1 == words.size() ? " and " : ", ";
    text += words[i];
  }
  return text;
}

}  // namespace

bool WaveEntrance::IsPointerActive() {
  const WaveSigns* signs = WaveSigns::Current();
  return used && signs && signs->AreUp();
}

bool WavePost::IsPointerActive() {
  const WaveSigns* signs = WaveSigns::Current();
  return signs && signs->Post() == &Owner() && !signs->IsOnPost();
}

void WaveSigns::WhenCreated() { current_ = this; }

void WaveSigns::WhenDestroyed() {
  if (current_ == this) current_ = nullptr;
}

engine::Object* WaveSigns::Post() const {
  const PlayerHospital* tent = FirstAid();
  // Once the wave runs, walking in heals him no more.
  return up_ && !in_wave_ && tent ? tent->Stand.Get() : nullptr;
}

bool WaveSigns::IsOnPost() const {
  const PlayerHospital* tent = FirstAid();
  return tent && tent->IsHealing();
}

std::vector<engine::Object*> WaveSigns::Comers() {
  const GameScene* level = RunningLevel().Get();
  if (level && level->Boss && level->IsStartWave) return BossEntrance(level->Boss->Owner());
  return Entrances();
}

std::vector<std::string> WaveSigns::Sides() {
  const GameScene& level = *RunningLevel();
  const auto world = static_cast<std::size_t>(level.World);
  const Vec3 from_here = world < level.StartPoints.size() ? level.StartPoints[world]->Position() : Hero()->Position();
  std::array<bool, kSides.size()> seen{};
  for (const engine::Object* entrance : Comers()) {
    // North is up the screen, along −x; east is to its right, along +z.
    const Vec3 way = entrance->Position() - from_here;
    const float north = -way.x;
    const float east = way.z;
    const std::size_t side = std::abs(north) >= std::abs(east) ? (north >= 0 ? 0 : 2) : (east >= 0 ? 1 : 3);
    seen.at(side) = true;
  }
  std::vector<std::string> sides;
  for (std::size_t side = 0; side < kSides.size(); ++side) {
    if (seen.at(side)) sides.emplace_back(kSides.at(side));
  }
  return sides;
}

void WaveSigns::EachFrame() {
  const bool was_up = up_;
  const bool was_in_wave = in_wave_;
  up_ = ShouldBeUp();
  plate->SetActive(up_);
  if (!up_) return;
  // As a fight begins, a boss's comes in by one of them alone.
  if (!was_up || in_wave_ != was_in_wave) MarkEntrances();
  Say();
}

bool WaveSigns::ShouldBeUp() {
  const GameScene* level = RunningLevel().Get();
  const Player* hero = Hero().Get();
  const MenuUI* menu = MenuUI::Instance.Get();
  if (!level || !hero || !menu || GameSceneUnderground::Current() || hero->IsDead) {
    in_wave_ = false;
    return false;
  }
  // A wave or a boss is told of as the fight begins, and only while it runs: a lost one ends with the hero down.
  if (level->IsStartWave && GameC::Instance->OnBattle) {
    if (!std::exchange(in_wave_, true)) wave_seconds_ = 0;
    wave_seconds_ += engine::Clock::Delta();
    return wave_seconds_ < kIntoTheWave;
  }
  in_wave_ = false;
  // While he walks or works, the way that he follows or what he works is what the screen is for.
  const bool idle = !engine::Pointer::IsDown() && hero->StandsStill() && !hero->Model->MinedNode();
  idle_seconds_ = idle ? idle_seconds_ + engine::Clock::Delta() : 0;
  const bool offered = menu->StartWaveButton && menu->StartWaveButton->IsActive();
  // The loss notice and the hint to drag speak first: one thing at a time.
  const bool notice = menu->LossNotice && menu->LossNotice->IsActive();
  const bool hint = menu->TutorialHint && menu->TutorialHint->IsActive();
  return offered && idle_seconds_ >= kIdle && !notice && !hint && !Entrances().empty();
}

// Gates add spawn points as they open, so the groups are found again each time the signs go up.
void WaveSigns::MarkEntrances() {
  for (WaveEntrance* mark : engine::Scenes::FindAll<WaveEntrance>()) mark->used = false;
  for (engine::Object* entrance : Comers()) {
    auto* mark = entrance->Get<WaveEntrance>();
    if (!mark) {
      mark = &entrance->Add<WaveEntrance>();
      mark->icon = entrance_icon;
      mark->color = entrance_color;
      MenuUI::Instance->PointersUI->AddTarget(*mark);
    }
    mark->used = true;
  }
  if (PlayerHospital* tent = FirstAid(); tent && !tent->Stand->Get<WavePost>()) {
    auto& post = tent->Stand->Add<WavePost>();
    post.icon = post_icon;
    post.color = post_color;
    MenuUI::Instance->PointersUI->AddTarget(post);
  }
}

void WaveSigns::Say() {
  const std::string sides = Listed(Sides());
  if (in_wave_ && RunningLevel()->Boss) {
    from->text = "The boss comes from the " + sides;
    advice->text = "He comes for you!";
    reason->text.clear();
    return;
  }
  from->text = in_wave_ ? "The wave comes from the " + sides : "Next wave from the " + sides;
  const bool healing = IsOnPost();
  if (!FirstAid() || (in_wave_ && !healing)) {
    advice->text = "They come for you!";
    reason->text.clear();
    return;
  }
  advice->text =
      healing ? "They come for you. Stay on the first-aid tent:" : "They come for you. Fight from the first-aid tent:";
  reason->text = "it heals you while you fight!";
}

}  // namespace game
