/*
 * Plays a level turn by turn: TakeTurn looks at the save and the level, picks an errand and
 * carries it out through the pilot, the builder and the shopper, which share one session. A fight
 * in progress comes first, then the mine, the tutorial, a newcomer's waves, a boss's box, and last
 * the care of the base with travel and battles. Battle presses the button and takes the wave in
 * one of three ways: standing still, standing in the crowd, or fighting. IsReached goes by the
 * save and the level, so a Campaign made for the next level carries on from there.
 */
#include "bot/campaign.h"

#include <fmt/core.h>

#include <numeric>

#include "base/boxes/boss_box.h"
#include "base/buildings/player_hospital.h"
#include "base/buildings/set_resourses.h"
#include "base/doors/destroy_door.h"
#include "base/doors/door.h"
#include "base/doors/door_fixer.h"
#include "base/food/cow.h"
#include "base/gates/gate.h"
#include "base/travel/elevator.h"
#include "base/travel/train.h"
#include "base/travel/train_track.h"
#include "base/travel/trolley.h"
#include "base/wood/saw_mill.h"
#include "bot/senses.h"
#include "content/levels/levels.h"
#include "content/templates/base/site.h"
#include "core/game/game_c.h"
#include "core/level/game_scene.h"
#include "core/level/game_scene_underground.h"
#include "enemies/spawning/spawner.h"
#include "engine/ui/button.h"
#include "player/hero/player.h"
#include "player/hero/player_body.h"
#include "screens/battle/lose_ui.h"
#include "screens/battle/start_boss_button.h"
#include "screens/battle/start_wave_button.h"
#include "screens/battle/wave_signs.h"
#include "screens/hud/get_all_money.h"
#include "screens/travel/go_panels.h"
#include "screens/travel/journey.h"
#include "screens/travel/vehicle_screens.h"
#include "screens/tutorial/supply_guide.h"
#include "screens/tutorial/tutor.h"

namespace bot {
namespace {

namespace journey = game::journey;
using game::Menu;
using game::ResoursesType;
using game::TutorStep;

constexpr int kNests = std::accumulate(content::kNestsBehindDoor.begin(), content::kNestsBehindDoor.end(), 0);
// Compared with the Lighter he holds. Travel merely waits for this much, as gathering does not
// bring it, while it does gather the wood below.
constexpr int kDynamiteForTheMine = 150;
constexpr int kWoodForTheMine = 90;
constexpr float kAtTheNest = 4.5F;
constexpr double kSecondsBetweenWaves = 60;
// A share of full health: with 100 at most, he goes to heal at 79 but not at 80.
constexpr float kHealthToFightWith = 0.8F;
constexpr float kWholeWorld = 280;
constexpr int kFirstWaves = 10;

// Both ends count. A part is to be delivered when it has been won but is not yet in the train.
bool HasPartToDeliver(int first, int last) {
  for (int part = first; part <= last; ++part) {
    if (Save().TrainParts[part] && !Save().PartsInTrain[part]) return true;
  }
  return false;
}

bool IsBossOffered() { return Menu().StartBossButton->IsActive() && Menu().StartBossButton->button->IsInteractable(); }

}  // namespace

bool IsReached(Goal goal) {
  switch (goal) {
    case Goal::kTutorial:
      return Save().TutorStep.Value() >= static_cast<int>(TutorStep::FinishTutor);
    case Goal::kTenWaves:
      // Being in the second world is enough by itself, whatever the level counter shows there.
      return Save().Level.Value() > kFirstWaves || Save().World.Value() == game::World::Second;
    case Goal::kTrain:
      return Save().World.Value() == game::World::Second;
    case Goal::kMine:
      // The count of nests keeps this goal reached after he has left the mine again.
      return InMine() || Save().SpawnerCount.Value() > 0;
    case Goal::kEnd:
      return std::ranges::count(Save().PartsInTrain, false) == 0 && Save().SpawnerCount.Value() >= kNests;
  }
  return false;
}

// The order matters: the builder is given the pilot, and the shopper both, so those must exist
// first. The captives are looked up once, and FreeCaptives checks each reference before use
// because they can vanish during the level.
Campaign::Campaign(Session& session)
    : session_(session),
      pilot_(session),
      builder_(session, pilot_),
      shopper_(session, pilot_, builder_),
      captives_(FindAll<game::Cow>()) {}

void Campaign::TakeTurn() {
  pilot_.Wait(0.6F);
  // The builder's deadline is a point in game time, so it has to be moved on each turn or
  // gathering would stop at once.
  AllowSeconds(kSecondsBetweenWaves);
  if (game::InBattle()) {
    pilot_.Fight([] { return !game::InBattle(); });
  } else if (InMine()) {
    WorkTheMine();
  } else if (!IsReached(Goal::kTutorial)) {
    FollowTutorial();
  } else if (session_.options.newcomer) {
    Battle(Foe::kWave);
  } else if (!OpenBossBox()) {
    DeliverParts();
    TendTheBase();
    // After setting out he ends the turn, since the choices below belong to the level he is
    // leaving.
    if (Travel()) return;
    // After a defeat by the boss the flag is true: the next time the boss is offered, the exchange
    // clears it and he may fight a wave instead, and the time after that he tries the boss again.
    if (IsBossOffered() && !std::exchange(boss_beat_him_, false)) {
      // A battle does not return its outcome, so a defeat is seen by comparing the count of losses
      // before and after.
      const int lost = session_.WavesLost();
      session_.Milestone(fmt::format("boss {}", std::ranges::count(Save().TrainParts, true)));
      Battle(Foe::kBoss);
      boss_beat_him_ = session_.WavesLost() > lost;
    } else if (IsWaveOfUse()) {
      Battle(Foe::kWave);
    }
  }
}

void Campaign::FollowTutorial() {
  const game::Tutor& tutor = *game::Tutor::Current();
  const int step = static_cast<int>(tutor.curStep);
  // The steps that gather come just before the step that spends, so they take their amount from
  // the building of step + 1.
  const auto need_of = [&](int later_step) {
    return tutor.Steps[later_step]->Require<game::SetResourses>().NeedToBuild();
  };
  session_.Doing(fmt::format("do tutorial step {}", step));
  if (step == 1 && Menu().GetAllMoney->Hand->IsActive()) session_.Push(*Menu().GetAllMoney);
  switch (tutor.curStep) {
    case TutorStep::OpenFirstFance:
    case TutorStep::OpenSecondFireFance:
      if (const auto& gate = tutor.extraTarget[step];
          gate && Held(ResoursesType::Lighter) >= gate->Require<game::SetResourses>().NeedToBuild()) {
        // He opens the gate once he holds its whole price. Until then the first step sends him to
        // its target, and a later one into a wave to earn the rest.
        builder_.Build(*gate->Require<game::SetResourses>().building);
      } else if (step == 0) {
        pilot_.WalkTo(tutor.Steps[step]->Position());
        pilot_.Wait(2);
      } else {
        Battle(Foe::kWave);
      }
      break;
    case TutorStep::OpenFirstBox:
      if (CanReach(tutor.Steps[step]->Position())) pilot_.WalkTo(tutor.Steps[step]->Position());
      // He waits even when the box is out of reach, so that game time passes before the next try.
      pilot_.Wait(4);
      break;
    case TutorStep::WoodMining:
      builder_.Gather(ResoursesType::Log, game::RunningLevel()->SawMill->NeedToBuild());
      break;
    case TutorStep::MoveToSawmill:
      builder_.VisitSawMill(1);
      break;
    case TutorStep::MakeBoards:
    case TutorStep::MakeBoardsWeaponShop:
    case TutorStep::MakeBoardsCornFarm:
      // Asks for at least one board more than he holds, so that some are made even if the price is
      // already covered: with a need of 10 and 12 in hand, he works toward 13.
      builder_.Gather(ResoursesType::Board, std::max(need_of(step + 1), Held(ResoursesType::Board) + 1));
      break;
    case TutorStep::FarmGearsTower:
    case TutorStep::FarmGears:
      builder_.Gather(ResoursesType::Gear, need_of(step + 1));
      break;
    case TutorStep::BuyLumberJack:
      shopper_.CollectFood();
      shopper_.BuyUpgrades();
      break;
    case TutorStep::FarmMoney:
    case TutorStep::FarmDinamitTrain:
    case TutorStep::FarmDinamitFourFireFance:
    case TutorStep::FarmDinamitFiveFireFance:
      if (!session_.options.newcomer) builder_.Repair();
      if (session_.options.upgrades) shopper_.BuyUpgrades();
      Battle(Foe::kWave);
      break;
    default:
      BuildTarget(step);
  }
}

void Campaign::BuildTarget(int step) {
  const auto& target = game::Tutor::Current()->Steps[step];
  // A step without a live target costs nothing here; the wait at the start of the next turn lets
  // the tutorial move on.
  if (!target || !target->IsActive()) return;
  game::Building& building = *target->Require<game::SetResourses>().building;
  const bool takes_dynamite = building.Sibling<game::Gate>() != nullptr;
  // Dynamite cannot be gathered, so when nothing could be paid into a gate he fights a wave for
  // it. For other buildings the next turn simply tries again.
  if (!builder_.Build(building) && takes_dynamite) Battle(Foe::kWave);
}

void Campaign::TendTheBase() {
  shopper_.TakeOffers();
  while (builder_.Repair()) continue;
  FreeCaptives();
  shopper_.CollectFood();
  if (session_.options.upgrades) {
    shopper_.BuyUpgrades();
    shopper_.BuyChests();
    shopper_.ChooseWeapon();
  }
  // The errands above used up game time, so building gets a fresh minute. The loop below looks at
  // the clock after each building, which means that one is tried even if the traps took the whole
  // minute.
  AllowSeconds(kSecondsBetweenWaves);
  if (session_.options.upgrades) shopper_.UpgradeTraps();
  while (builder_.BuildSomething() && session_.GameSeconds() < builder_.deadline) shopper_.TakeOffers();
}

void Campaign::FreeCaptives() {
  // The dog waits until the save says it is saved, the repairman until his own entry does, and a
  // captive with neither saver for as long as it exists.
  const auto waiting = [](const game::Cow& captive) {
    if (captive.Sibling<game::DogSaver>()) return !Save().SaveDog.Value();
    return !captive.Sibling<game::RepairSaver>() || !Save().SaveRepaidMan[0];
  };
  for (const auto& captive : Around(captives_, waiting)) {
    if (!captive || !CanReach(captive->Position())) continue;
    session_.Doing("free " + captive->Owner().Name());
    // With guards about, he stops 18 short and fights from there, then goes up to the captive once
    // no enemy is within 28.
    if (captive->enemys > 0) pilot_.WalkTo(captive->Position(), 18);
    pilot_.Fight([] { return EnemiesWithin(28).empty() || game::Hero()->IsDead; });
    // The captive may be gone after the fight, so the reference is tested again.
    if (captive) pilot_.WalkTo(captive->Position(), 2);
    pilot_.Wait(1);
  }
}

// True means that there was a box, not that it opened. One still shut after the wait is tried
// again next turn, after he has stepped off it.
bool Campaign::OpenBossBox() {
  constexpr float kBoxStepOff = 9;
  const auto boxes = FindAll<game::BossBox>();
  if (boxes.empty()) return false;
  session_.Doing("open the boss's box");
  const engine::Ref<game::BossBox> box = boxes.front();
  pilot_.WalkTo(box->Position(), 1.5F);
  // One that came down under him waits until he steps on anew, and a boss's box reaches wider than a pad.
  if (!pilot_.WaitFor([&] { return !box; }, 6)) pilot_.StepOff(kBoxStepOff);
  pilot_.Wait(5);
  return true;
}

void Campaign::DeliverParts() {
  const game::GameScene& level = *game::RunningLevel();
  // Parts from 0 to kTrainPartCount - 1 go to the train and the rest, up to kLastPart, to the
  // elevator. If he has both kinds, the train comes first and the elevator is left for a later
  // turn.
  const bool for_train = HasPartToDeliver(0, journey::kTrainPartCount - 1);
  if (!for_train && !HasPartToDeliver(journey::kTrainPartCount, journey::kLastPart)) return;
  const engine::Vec3 place = for_train ? level.Train->marker->Position() : content::PadOf(*level.Elevator).Position();
  if (!CanReach(place)) return;
  session_.Doing("deliver a part");
  pilot_.WalkTo(place);
  pilot_.Wait(2);
}

// True means that he went to the vehicle, even if its button did not take the push; TakeTurn then
// does nothing more this turn.
bool Campaign::Travel() {
  const game::GameScene& level = *game::RunningLevel();
  if (level.World == game::World::First) {
    // He leaves only once the farm is finished.
    if (!journey::IsTrainReady() || builder_.HasProjects()) return false;
    session_.Doing("take the train");
    // Walks to a point 8 away first, so that he comes onto the marker anew even if he was standing
    // on it.
    pilot_.WalkTo(level.Train->marker->Position() - engine::kForward * 8.0F);
    pilot_.WalkTo(level.Train->marker->Position());
    pilot_.Wait(1.5F);
    if (session_.Push(*Menu().TrainUI->MoveTrainUI)) pilot_.WaitFor([] { return IsReached(Goal::kTrain); }, 20);
    return true;
  }
  // The mine needs the last part in the train, nothing left to build, enough dynamite and the
  // elevator's event finished.
  if (!Save().PartsInTrain[journey::kLastPart] || builder_.HasProjects() ||
      Held(ResoursesType::Lighter) < kDynamiteForTheMine ||
      level.Elevator->GameEventStatus != game::GameEventStatus::Finished) {
    return false;
  }
  // Gathering gets its own minute, as tending the base may have used up the last one. If the time
  // runs out he goes down with less wood.
  AllowSeconds(kSecondsBetweenWaves);
  builder_.Gather(ResoursesType::Log, kWoodForTheMine);
  session_.Doing("take the elevator");
  pilot_.StepOff();
  pilot_.WalkTo(content::PadOf(*level.Elevator).Position());
  pilot_.Wait(1.5F);
  session_.Push(*Menu().ElevatorUI->MoveToMine);
  return true;
}

bool Campaign::IsWaveOfUse() const {
  const int last_part = Save().World.Value() == game::World::First ? journey::kTrainPartCount - 1 : journey::kLastPart;
  // While the last part of this world's set is still to be won, waves go on. Once he has it, they
  // pause until nothing is left to build, which leaves his turns to the builder.
  return !Save().TrainParts[last_part] || !builder_.HasProjects();
}

// The threshold decides only whether he goes. Once there he stays until his health is full, or for
// 20 seconds.
void Campaign::Heal(float enough) {
  const game::PlayerBody& body = *game::HeroBody();
  if (body.CurHp >= enough * body.Hp) return;
  session_.Doing("heal");
  const game::GameScene& level = *game::RunningLevel();
  pilot_.StepOff();
  pilot_.WalkTo(content::PadOf(*level.PlayerHospitals[static_cast<int>(level.World)]).Position());
  pilot_.WaitFor([&] { return body.CurHp >= body.Hp; }, 20);
}

void Campaign::Battle(Foe foe) {
  // Read before the fight, so that the notes afterwards name the wave he fought even if the number
  // has moved on.
  const int wave = WaveNumber();
  if (foe == Foe::kWave && wave <= session_.options.stand_still) {
    if (session_.options.newcomer) {
      FollowTheGuide();
      TakeThePostShown();
    }
    session_.Doing(fmt::format("stand still in wave {}", wave));
    pilot_.Wait(0.3F);
    if (session_.Push(*Menu().StartWaveButton, "FIGHT")) StandStill(wave);
    pilot_.Wait(1.5F);
    return;
  }
  const bool stands =
      foe == Foe::kWave && session_.options.stand && IsReached(Goal::kTutorial) && !session_.HasStoodIn(wave);
  // A stand is timed from full health, or its length could not be compared with others; an
  // ordinary fight may start at 80%.
  Heal(stands ? 1 : kHealthToFightWith);
  const auto doors = Around(builder_.Buildings(),
                            [](const game::Building& door) { return door.IsBuild && door.Sibling<game::Door>(); });
  // Most enemies come from the north, so he waits behind the northernmost door.
  const auto front = std::ranges::min_element(doors, {}, [](const auto& door) { return door->Position().x; });
  std::optional<engine::Vec3> post;
  // With no door built the post stays empty, and he fights without a place to return to.
  if (front != doors.end()) post = (*front)->Position() + engine::kRight * 10.0F;

  session_.Doing(fmt::format("fight at wave {}", wave));
  if (post) pilot_.WalkTo(*post, 2);
  pilot_.Wait(0.3F);
  // If the button does not take the push, no battle has begun, so nothing is noted and a later
  // turn tries again.
  if (!(foe == Foe::kBoss ? session_.Push(*Menu().StartBossButton->button)
                          : session_.Push(*Menu().StartWaveButton, "FIGHT")))
    return;
  if (stands) {
    StandInTheCrowd(wave);
    pilot_.Wait(1.5F);
    return;
  }
  const double start = session_.GameSeconds();
  const int lost = session_.WavesLost();
  float lowest = 1;
  // Besides telling when the battle is over, this samples his health whenever the pilot asks. The
  // last low is the upper bound of the clamp, so readings of 0.9, 0.4 and 0.7 leave 0.4, and a
  // health below zero counts as 0.
  const auto over = [&] {
    lowest = std::clamp(game::HeroBody()->CurHp / game::HeroBody()->Hp, 0.0F, lowest);
    return !game::InBattle();
  };
  pilot_.Fight(over, post);
  if (foe == Foe::kWave) session_.NoteWave(wave, lowest, session_.WavesLost() > lost);
  session_.Doing(
      fmt::format("rest after {:.0f} s with {:.0f}% health at worst", session_.GameSeconds() - start, 100 * lowest));
  pilot_.Wait(1.5F);
}

// As a newcomer does, only where the guide leads him before the next fight, as long as it leads anywhere first.
void Campaign::FollowTheGuide() {
  // A bound, so that an errand he cannot finish does not keep him from the wave for ever.
  constexpr int kErrands = 6;
  const auto guides = FindAll<game::SupplyGuide>();
  if (guides.empty()) return;
  const game::GameScene& level = *game::RunningLevel();
  const engine::Object* bed = level.PlayerHospitals[static_cast<int>(level.World)]->Stand.Get();
  const game::PlayerBody& body = *game::HeroBody();
  for (int errand = 0; errand < kErrands; ++errand) {
    // Asked afresh for each errand, because finishing one can change where the guide points.
    const engine::Ref<engine::Object> goal = guides.front()->Urgent();
    if (!goal) return;
    if (goal.Get() == bed) {
      session_.Doing("follow the way to the first-aid tent");
      pilot_.WalkTo(bed->Position(), 0.5F);
      pilot_.WaitFor([&] { return body.CurHp >= body.Hp; }, 20);
    } else if (goal->Get<game::DoorFixer>()) {
      session_.Doing("follow the way to a broken door");
      pilot_.WalkTo(goal->Position(), 0.5F);
      // Done when the guide points elsewhere. Without boards he cannot go on mending, so he leaves
      // then too, and the next errand may send him for more.
      pilot_.WaitFor([&] { return guides.front()->Urgent() != goal.Get() || Held(ResoursesType::Board) == 0; }, 15);
    } else {
      // Boards for a broken door: the way leads to the trees and the sawmill, one after the other.
      int need = 0;
      for (const auto& spot : FindAll<game::DoorFixer>()) {
        // Takes the dearest of the active spots, not their sum: needs of 4 and 7 give 7.
        if (spot->IsActive()) need = std::max(need, spot->DestroyDoor->Need());
      }
      session_.Doing("follow the way to boards for a door");
      builder_.Gather(ResoursesType::Board, std::max(need, Held(ResoursesType::Board) + 1));
    }
  }
}

// Where the signs of the next wave tell him to fight from, he goes before he presses the button.
void Campaign::TakeThePostShown() {
  const game::WaveSigns* signs = game::WaveSigns::Current();
  if (!signs) return;
  // They come up once he stands idle, and he reads them.
  pilot_.WaitFor([signs] { return signs->AreUp(); }, 2);
  const engine::Object* post = signs->Post();
  // With no post shown, or already on it, he keeps his place.
  if (!post || signs->IsOnPost()) return;
  session_.Doing("go where the wave's signs say to fight from");
  pilot_.WalkTo(post->Position(), 0.5F);
}

void Campaign::StandInTheCrowd(int wave) {
  constexpr std::size_t kCrowd = 5;
  constexpr float kAmongThem = 5;
  constexpr double kLongestStand = 180;
  session_.Doing(fmt::format("stand in the crowd of wave {}", wave));
  // He goes to meet them, and once they are all around him, or the first of them hits him, he stands there doing
  // nothing but shoot. He is timed from that moment, with all his health.
  std::optional<double> since;
  const double give_up = session_.GameSeconds() + kLongestStand;
  const auto hurt = [] { return game::HeroBody()->CurHp < game::HeroBody()->Hp; };
  while (game::InBattle() && !Menu().loseUI->IsActive() && session_.GameSeconds() < give_up) {
    // Set once and then kept, so a crowd that thins out later does not restart the clock.
    if (!since && (EnemiesWithin(kAmongThem).size() >= kCrowd || hurt())) since = session_.GameSeconds();
    const std::vector<game::FarmMonster*> enemies = EnemiesWithin(kWholeWorld);
    if (!since && !enemies.empty()) {
      pilot_.StepToward(enemies.front()->Position());
      continue;
    }
    session_.LetGo();
    session_.Tick();
  }
  if (!Menu().loseUI->IsActive()) {
    // Without the lose screen he outlasted the wave or the time ran out, and either way there is
    // no length of stand to note.
    session_.NoteStand(wave, std::nullopt);
    return;
  }
  // If he fell before the clock was started, the two times are equal and the stand counts as 0
  // seconds.
  session_.NoteStand(wave, session_.GameSeconds() - since.value_or(session_.GameSeconds()));
  session_.CountLoss();
  // Its buttons come after a moment, while game time stands still.
  for (int frame = 0; frame < 400 && !session_.Push(*Menu().loseUI->noThanksBtn); ++frame) session_.Tick();
}

// Where he pressed the button he stays, with his thumb off the screen, and the bot notes what the wave did to him.
void Campaign::StandStill(int wave) {
  const game::PlayerBody& body = *game::HeroBody();
  const float start = body.CurHp / body.Hp;
  float lowest = start;
  std::optional<double> first_blow;
  session_.LetGo();
  while (game::InBattle() && !Menu().loseUI->IsActive()) {
    // Compared with the health he started with, not with full health, since he does not heal
    // before standing still.
    if (!first_blow && body.CurHp < body.Hp * start) first_blow = session_.GameSeconds();
    lowest = std::min(lowest, body.CurHp / body.Hp);
    session_.Tick();
  }
  // Kept before the button below is pushed, as that may close the screen it is read from.
  const bool fell = Menu().loseUI->IsActive();
  // The loop ends right after a tick whose health it has not looked at, and that can hold the
  // final blow.
  lowest = std::min(lowest, body.CurHp / body.Hp);
  const std::string blow =
      first_blow ? fmt::format("{:.1f} s from the first blow", session_.GameSeconds() - *first_blow) : "unhurt";
  fmt::print("standing still in wave {}: {:.0f}% at the start, {:.0f}% at worst, {}, {}\n", wave, 100 * start,
             100 * std::max(lowest, 0.0F), fell ? "fell" : fmt::format("{:.0f}% left", 100 * body.CurHp / body.Hp),
             blow);
  if (!fell) return;
  session_.CountLoss();
  for (int frame = 0; frame < 400 && !session_.Push(*Menu().loseUI->noThanksBtn); ++frame) session_.Tick();
}

// Nests within reach come first, then whatever he can pay for already, and the lift when neither
// is left.
void Campaign::WorkTheMine() {
  const auto nests = Around(FindAll<game::Spawner>(), [](const game::Spawner& nest) {
    // A nest behind an underground door is passed over until that door has been opened.
    return !nest.IsDestroy && (!nest.undergroundDoor || nest.undergroundDoor->IsBuild);
  });
  if (!nests.empty()) {
    session_.Doing("destroy a nest");
    const engine::Ref<game::Spawner> nest = nests.front();
    // He shoots whatever is nearest, and the brood never ends; so he goes right up to it.
    pilot_.WalkTo(nest->Position(), kAtTheNest);
    pilot_.WaitFor([&] { return nest->IsDestroy || IsHurt(); }, 30);
    // He breaks off when hurt or after 30 seconds, then fights those around him for 4 seconds
    // before healing or trying again.
    const double breather = session_.GameSeconds() + 4;
    pilot_.Fight([&] { return session_.GameSeconds() > breather; });
    if (IsHurt()) Heal(kHealthToFightWith);
    return;
  }
  // Unlike at the base, nothing is gathered here: a building counts only if he can reach it and
  // already holds its full price.
  auto affordable = Around(builder_.Buildings(), [](const game::Building& building) {
    return !building.IsBuild && building.SetResourses->IsActive() && CanReach(building.SetResourses->Position()) &&
           Held(building.SetResourses->Type) >= building.NeedToBuild();
  });
  // Cheapest first; among equal prices the order that Around gave is kept.
  std::ranges::stable_sort(affordable, {}, [](const auto& building) { return building->NeedToBuild(); });
  if (!affordable.empty()) {
    const bool rail = affordable.front()->Sibling<game::TrainTrack>() != nullptr;
    builder_.Build(*affordable.front());
    pilot_.Wait(3);
    // A new piece of track is followed by a ride at once.
    if (rail) RideTrolley();
    return;
  }
  session_.Doing("take the lift");
  pilot_.WalkTo(content::PadOf(*FindAll<game::Lift>().front()).Position());
  pilot_.Wait(0.5F);
  session_.Push(*Menu().LiftUI);
}

void Campaign::RideTrolley() {
  const game::Trolley& trolley = *game::RunningLevel()->Trolley;
  session_.Doing("ride the trolley");
  pilot_.WalkTo(trolley.marker->Position());
  pilot_.Wait(0.5F);
  // The hero is inactive while he rides, so his being active again marks the arrival.
  if (session_.Push(*Menu().TrolleyUI)) pilot_.WaitFor([] { return game::Hero()->IsActive(); }, 30);
}

}  // namespace bot
