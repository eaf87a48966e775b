/*
 * Checks the signs that tell the player where the next wave or boss comes in and where to stand
 * for it. The fixture boots a farm past its tutorial and waits until the wave button can be
 * reached. The tests then move the hero or start a fight, and compare the text on the plate with
 * the marks over the entrances and the first-aid tent. Time matters throughout: the signs show
 * while he stands still and as a fight begins, and are gone some seconds into it.
 */
#include "screens/battle/wave_signs.h"
#include "base/buildings/player_hospital.h"
#include "enemies/kinds/farm_monster.h"
#include "engine/graphics/camera.h"
#include "engine/scene/scenes.h"
#include "engine/ui/button.h"
#include "engine/ui/text.h"
#include "engine/ui/ui_rect.h"
#include "player/hero/player.h"
#include "screens/battle/pointers_ui.h"
#include "screens/battle/start_boss_button.h"
#include "screens/battle/start_wave_button.h"
#include "screens/tutorial/tutor_step.h"
#include "support/game/game_fixture.h"

namespace game {

namespace {

using engine::Object;
using testing::HasSubstr;

/// The real farm after its tutorial, with every gate of the opening open, so that its waves come in from five places,
/// and with every button that the bottom of the screen has after the first boss.
class WaveSigns : public support::GameFixture {
 protected:
  void SetUp() override {
    PrepareSave([](GameData& game) {
      for (int gate = 0; gate <= 4; ++gate) game.FireFance.at(gate).IsBuild = true;
      game.Transformators[0].IsBuild = true;
      // The first train part, which brings the Weapons button, and the boss button.
      game.TrainParts[0] = true;
      game.OpenTrain.Edit() = true;
      game.Level.Edit() = 7;
      game.TutorStep.Edit() = static_cast<int>(TutorStep::FinishTutor);
      game.StartButtonConditions.fill(true);
      game.NoAds.Set(true);
    });
    Boot();
    // The button becoming reachable marks the end of the load. A failure here stops the test
    // before its body runs.
    ASSERT_TRUE(RunUntil([] { return IsReachable(Menu().StartWaveButton->Owner()); }, 5));
    RunFor(1.5F);
  }

  // The fixture has the same name as the class it tests and hides it, hence the full
  // qualification.
  static game::WaveSigns& Signs() { return *game::WaveSigns::Current(); }
  // The scene may hold more entrances than a wave uses, so only those flagged as used are kept.
  static std::vector<WaveEntrance*> Marked() {
    std::vector<WaveEntrance*> marked = engine::Scenes::FindAll<WaveEntrance>();
    std::erase_if(marked, [](const WaveEntrance* mark) { return !mark->used; });
    return marked;
  }
  static Object& Tent() { return *Level().PlayerHospitals.front()->Stand; }
  static WavePost& TentMark() { return Tent().Require<WavePost>(); }
};

// Takes the larger of the lower corners and the smaller of the upper ones. Spans of 0 to 10 and 8
// to 20 give 8 to 10; spans that do not meet come out reversed, as 12 to 10.
engine::Rect Overlap(const engine::Rect& one, const engine::Rect& other) {
  return {glm::max(one.min, other.min), glm::min(one.max, other.max)};
}

// Relies on that reversal to spot rectangles that are apart. The comparison is strict, so edges
// that merely touch do not count as overlapping.
bool Overlaps(const engine::Rect& one, const engine::Rect& other) {
  const engine::Rect both = Overlap(one, other);
  return both.min.x < both.max.x && both.min.y < both.max.y;
}

TEST_F(WaveSigns, BeforeAWaveAndAsItBeginsTheyShowWhereItComesFromAndSendHimToTheFirstAidTent) {
  ASSERT_TRUE(PushStick(engine::kRight));
  RunFor(0.5F);
  EXPECT_FALSE(Signs().AreUp()) << "while he walks";
  ReleaseStick();
  RunFor(1.5F);
  ASSERT_TRUE(Signs().AreUp()) << "once he stands";
  EXPECT_EQ(Marked().size(), 5) << "the forecourt's two corners, the north field, the station and the meadow";
  for (WaveEntrance* mark : Marked()) EXPECT_TRUE(mark->IsPointerActive());
  EXPECT_EQ(Signs().from->text, "Next wave from the north, east, south and west");
  EXPECT_THAT(Signs().advice->text, HasSubstr("Fight from the first-aid tent"));
  EXPECT_EQ(Signs().Post(), &Tent());
  EXPECT_TRUE(TentMark().IsPointerActive());

  // Between the hero and the buttons, over neither.
  const engine::Rect plate = Signs().plate->Children().front()->Require<engine::UiRect>().ScreenRect();
  const engine::Vec3 hero = engine::Camera::Main()->WorldToScreen(Hero().Position());
  EXPECT_LT(plate.max.y, hero.y - 60) << "below his feet";
  for (const engine::Button* button : engine::Button::AllLive()) {
    // Buttons that cannot be reached at the moment are skipped, as covering them costs the player
    // nothing.
    if (!IsReachable(button->Owner())) continue;
    EXPECT_FALSE(Overlaps(plate, button->Sibling<engine::UiRect>()->ScreenRect())) << button->Owner().Name();
  }
  // Nor do the indicators hide what it says, those pushed up off the buttons at the bottom too.
  for (const auto& indicator : Menu().PointersUI->Owner().Children()) {
    if (!indicator->IsActive()) continue;
    const engine::Vec3 at = indicator->Position();
    // Compares the area that an indicator covers, as PointersUI works it out, instead of its bare
    // position.
    EXPECT_FALSE(Overlaps(plate, PointersUI::Covered(indicator->Require<engine::UiRect>()))) << at.x << ", " << at.y;
  }

  const engine::Vec3 pad = Tent().Position();
  // Puts him on the tent without walking. The advice turns from going there to staying, and the
  // mark over the tent goes out because he has arrived.
  Hero().Owner().SetPosition({pad.x, Player::kHoverHeight, pad.z});
  RunFor(0.5F);
  EXPECT_TRUE(Signs().IsOnPost());
  EXPECT_THAT(Signs().advice->text, HasSubstr("Stay on the first-aid tent"));
  EXPECT_FALSE(TentMark().IsPointerActive());

  ASSERT_TRUE(ClickButton(*Menu().StartWaveButton, "FIGHT"));
  // Two seconds into the fight the signs are still up, but now speak of the wave as coming. The
  // advice to stay remains, although the tent is no longer offered as a post to go to.
  RunFor(2);
  EXPECT_TRUE(Signs().AreUp()) << "as it begins";
  EXPECT_EQ(Signs().from->text, "The wave comes from the north, east, south and west");
  EXPECT_THAT(Signs().advice->text, HasSubstr("Stay on the first-aid tent")) << "it heals him still";
  EXPECT_EQ(Signs().Post(), nullptr) << "walking in now would not heal him";

  // Ten seconds after the start, plate and entrance marks must be gone.
  RunFor(8);
  EXPECT_FALSE(Signs().AreUp() || Signs().plate->IsActive());
  for (WaveEntrance* mark : Marked()) EXPECT_FALSE(mark->IsPointerActive());
}

TEST_F(WaveSigns, OffTheTentOnceTheWaveRunsTheyOnlySayThatTheEnemiesComeForHim) {
  // He has not been to the tent here, so the same start gives other advice: no post, no reason and
  // no mark over the tent.
  ASSERT_TRUE(ClickButton(*Menu().StartWaveButton, "FIGHT"));
  RunFor(1);
  EXPECT_FALSE(Signs().IsOnPost());
  EXPECT_EQ(Signs().advice->text, "They come for you!");
  EXPECT_TRUE(Signs().reason->text.empty());
  EXPECT_FALSE(TentMark().IsPointerActive());
}

TEST_F(WaveSigns, AsABossFightBeginsTheyPointWhereTheBossComesInAndSaySo) {
  Menu().StartBossButton->StartBoss();
  RunFor(1);
  // Has to hold before the boss's position is read below.
  ASSERT_TRUE(Level().Boss);
  EXPECT_TRUE(Signs().AreUp());
  const std::vector<WaveEntrance*> marked = Marked();
  ASSERT_EQ(marked.size(), 1U) << "his entrance alone";
  EXPECT_TRUE(marked.front()->IsPointerActive());
  const engine::Vec3 boss = Level().Boss->Position();
  for (const WaveEntrance* other : engine::Scenes::FindAll<WaveEntrance>()) {
    // The marked entrance must be the nearest to the boss. The loop meets the marked one as well,
    // which is why an equal distance is allowed.
    EXPECT_LE(engine::Distance(marked.front()->Position(), boss), engine::Distance(other->Position(), boss));
  }
  // The side itself is left open, so the test does not depend on which entrance the boss takes.
  EXPECT_THAT(Signs().from->text, testing::StartsWith("The boss comes from the "));
  EXPECT_EQ(Signs().advice->text, "He comes for you!");
  RunFor(8);
  EXPECT_FALSE(Signs().AreUp()) << "once he is on his way";
}

}  // namespace

}  // namespace game
