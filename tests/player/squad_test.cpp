#include "base/food/chair.h"
#include "base/food/kitchen.h"
#include "content/templates/actors/captives.h"
#include "content/templates/base/homes.h"
#include "engine/graphics/camera.h"
#include "engine/graphics/mesh_view.h"
#include "player/squad/player_dog.h"
#include "player/squad/recruits.h"
#include "support/game/arena.h"

namespace {

using namespace support::arena;

/// Where a figure is drawn on screen: the box round its upright meshes, gun and head included, and how far it stands
/// from the camera.
struct Drawn {
  Rect rect{Vec2(1e9F), Vec2(-1e9F)};
  float depth = 1e9F;
};

Drawn DrawnFigure(const Object& figure) {
  const Camera& camera = *Camera::Main();
  Drawn drawn;
  for (const MeshView* view : figure.GetAllInTree<MeshView>()) {
    const Vec3 low = view->mesh.Min();
    const Vec3 high = view->mesh.Max();
    // The range ring and the shadow lie flat on the ground and are no part of the figure.
    if (!view->IsActive() || high.y - low.y < 0.05F || Length(Flat(high - low)) > 6) continue;
    const Mat4 matrix = view->Owner().World().Matrix();
    for (int corner = 0; corner < 8; ++corner) {
      const Vec3 local{corner & 1 ? high.x : low.x, corner & 2 ? high.y : low.y, corner & 4 ? high.z : low.z};
      const Vec3 pixel = camera.WorldToScreen(Vec3(matrix * glm::vec4(local, 1)));
      drawn.rect.min = glm::min(drawn.rect.min, Vec2(pixel));
      drawn.rect.max = glm::max(drawn.rect.max, Vec2(pixel));
      drawn.depth = std::min(drawn.depth, pixel.z);
    }
  }
  return drawn;
}

/// The part of `under` that `over` covers.
float Covered(const Rect& under, const Rect& over) {
  const Vec2 overlap = glm::max(glm::min(under.max, over.max) - glm::max(under.min, over.min), Vec2(0));
  return overlap.x * overlap.y / (under.Size().x * under.Size().y);
}

class Squad : public Arena {
 protected:
  void OpenWith(int shooters, int swordsmen, bool kitchen = false) {
    Open([=](Object& root, GameScene& scene) {
      Game().ShooterCount.Set(shooters);
      Game().MeleeCount.Set(swordsmen);
      Game().Buildings[4].IsBuild = kitchen;
      scene.Kitchens = {AddKitchen(root, {.position = {-30, 0, 0}, .index = 4, .cost = 10})};
    });
  }

  /// Every place filled, half with shooters, and the dog freed.
  void OpenWithAFullSquadAndTheDog() {
    Open([](Object& root, GameScene& /*scene*/) {
      Game().ShooterCount.Set(kSquadPlaces / 2);
      Game().MeleeCount.Set(kSquadPlaces / 2);
      Game().SaveDog.Set(true);
      AddCagedDog(root, {0, 0, 40}, {.count = 0});
    });
  }

  static SquadMember& Member(std::size_t place) { return dynamic_cast<SquadMember&>(*Hero().Pocs.at(place)); }

  /// The most that a recruit nearer the camera than the hero covers of his figure in this frame.
  static float MostCoveredOfTheHero() {
    const Drawn hero = DrawnFigure(Body().Owner());
    float most = 0;
    for (const auto& member : Hero().Pocs) {
      if (!member) continue;
      const Drawn recruit = DrawnFigure(member->Owner());
      if (recruit.depth < hero.depth) most = std::max(most, Covered(hero.rect, recruit.rect));
    }
    return most;
  }

  /// Beats a member, and sees it sit hungry, eat and return.
  void ExpectRecovery(SquadMember& member) {
    member.SetDamag(1000);
    ASSERT_TRUE(RunUntil([&] { return member.burger->IsActive(); }, 10));
    EXPECT_EQ(member.PlayerState, CharacterState::Eating);
    Game().Food.Set(1000);
    ASSERT_TRUE(RunUntil([&] { return !member.IsDead; }, 600));
    EXPECT_LT(Game().Food.Value(), 1000);
    EXPECT_TRUE(RunUntil([&] { return Distance(member.Position(), member.BasePos->Position()) < 1.2F; }, 10));
    Game().Food.Set(0);
  }
};

TEST_F(Squad, ShootersTakeTheFirstPlacesAndAllKeepTheirPosts) {
  OpenWith(2, kSquadPlaces);
  ASSERT_EQ(Scenes::FindAll<SquadMember>().size(), kSquadPlaces);
  EXPECT_TRUE(Member(1).Sibling<PlayerGuyShooter>());
  EXPECT_TRUE(Member(2).Sibling<PlayerGuyMelee>());
  PushStick({0, 0, 1});
  RunFor(2);
  ReleaseStick();
  RunFor(2);
  for (int place = 0; place < kSquadPlaces; ++place) {
    EXPECT_LT(Length(Flat(Member(place).Position() - Hero().GuysPlaces[place]->Position())), 0.6F);
    EXPECT_EQ(Member(place).Animator->GetInt("state"), SquadMember::kStanding);
  }
}

TEST_F(Squad, AFullSquadAndTheDogStandClearOfEachOtherAndOfTheHero) {
  OpenWithAFullSquadAndTheDog();
  for (const Vec3& way : {Vec3(0, 0, 1), Vec3(-1, 0, 0), Vec3(1, 0, 1)}) {
    PushStick(way);
    RunFor(1.5F);
    ReleaseStick();
    RunFor(3);
    std::vector<Vec3> places{Hero().Position()};
    for (const auto& member : Hero().Pocs) places.push_back(Flat(member->Position()));
    ASSERT_EQ(places.size(), kSquadPlaces + 2);
    for (std::size_t a = 0; a < places.size(); ++a) {
      for (std::size_t b = a + 1; b < places.size(); ++b)
        EXPECT_GT(Distance(Flat(places[a]), places[b]), 2.7F) << a << " and " << b << " going " << way.x << way.z;
    }
  }
}

TEST_F(Squad, EachKindKillsWhatTheSensorSeesAndSkipsATargetThatIsGone) {
  for (const int shooters : {0, 1}) {
    RestartEngine();
    OpenWith(shooters, 1 - shooters);
    Disarm();
    FarmMonster& first = SpawnDummy({0, 0, 10});
    ASSERT_TRUE(RunUntil([&] { return first.CurHp < first.StartHp; }, 4)) << shooters;
    first.Owner().Destroy();
    const FarmMonster& second = SpawnDummy({10, 0, 0}, WaveEnemy::kImp, 30);
    EXPECT_TRUE(RunUntil([&] { return second.IsDestroy; }, 8)) << shooters;
  }
}

TEST_F(Squad, ABeatenRecruitEatsAtTheKitchenAndComesBack) {
  OpenWith(1, 1, /*kitchen=*/true);
  ExpectRecovery(Member(0));
  ExpectRecovery(Member(1));
}

TEST_F(Squad, WithoutAKitchenABeatenRecruitDiesAndFreesHisPlace) {
  OpenWith(0, 1);
  const Ref<Object> recruit = Member(0).Owner();
  Member(0).SetDamag(1000);
  RunFor(3.2F);
  EXPECT_FALSE(recruit);
  Hero().SpawnFriend(FriendsType::Shooter, true);
  EXPECT_TRUE(Member(0).Sibling<PlayerGuyShooter>());
}

TEST_F(Squad, TheDogIsFreedForGoodBitesAndEatsAtHisHouse) {
  const auto furnish = [](Object& root, GameScene& scene) {
    AddCagedDog(root, {0, 0, 40}, {.count = 2, .toughness = {.health = 0.3F}});
    scene.DogHouses = {AddDogHouse(root, {.position = {-30, 0, 0}, .index = 8, .cost = 20})};
  };
  Open(furnish);
  RunFor(2);
  EXPECT_EQ(Hero().Pocs.size(), kSquadPlaces);
  EXPECT_NE(Scenes::ActiveRoot().Find("bars"), nullptr);
  PutHero({0, 0, 26});
  ASSERT_TRUE(RunUntil([] { return Game().SaveDog.Value(); }, 15));
  RunFor(3);
  EXPECT_EQ(Scenes::ActiveRoot().Find("bars"), nullptr) << "the cage burst with its guards down";

  Restart();
  RunFor(1);
  EXPECT_THAT(Scenes::FindAll<FarmMonster>(), testing::IsEmpty());
  Disarm();
  const FarmMonster& dummy = SpawnDummy({0, 0, 10}, WaveEnemy::kShambler, 20);
  EXPECT_TRUE(RunUntil([&] { return dummy.IsDestroy; }, 6));
  ExpectRecovery(Member(kSquadPlaces));
}

TEST_F(Squad, NoRecruitStandsBetweenTheCameraAndTheHero) {
  OpenWithAFullSquadAndTheDog();
  RunFor(1);
  float most = 0;
  const auto watch = [&](float seconds) {
    (void)RunUntil([&] { return most = std::max(most, MostCoveredOfTheHero()), false; }, seconds);
  };
  for (const Vec3& way :
       {Vec3(0, 0, 1), Vec3(1, 0, 0), Vec3(0, 0, -1), Vec3(-1, 0, 0), Vec3(1, 0, 1), Vec3(-1, 0, -1)}) {
    PushStick(way);
    watch(1.5F);
    ReleaseStick();
    watch(2);
    EXPECT_LT(most, 0.02F) << "walking " << way.x << " " << way.z;
  }

  // Enemies that come at him from the camera's side and from the others, and the squad fighting round him.
  Disarm();
  const Vec3 hero = Hero().Position();
  for (const Vec3& at : {Vec3(4, 0, 0), Vec3(3, 0, -3), Vec3(5, 0, 3)}) SpawnDummy(hero + at);
  watch(6);
  EXPECT_LT(most, 0.02F) << "fighting";
  for (const Vec3& way : {Vec3(0, 0, 1), Vec3(1, 0, 0), Vec3(0, 0, -1)}) {
    // Walked into the crowd, he may pass over one for a moment; once he stops, they keep off.
    PushStick(way);
    RunFor(0.8F);
    ReleaseStick();
    RunFor(0.5F);
    most = 0;
    watch(2);
    EXPECT_LT(most, 0.02F) << "fighting, walked " << way.x << " " << way.z;
  }
  EXPECT_THAT(Scenes::FindAll<SquadMember>(),
              testing::Contains(testing::Field(&SquadMember::PlayerState, CharacterState::Fight)));
}

TEST_F(Squad, ARecruitGoesForAnEnemyOnTheCameraSideOfTheHeroFromBesideHim) {
  OpenWith(0, 1);
  Disarm();
  RunFor(1);
  // Down the screen from him, where a swordsman who went straight for it would stand over his feet.
  FarmMonster& dummy = SpawnDummy(Hero().Position() + Vec3(3, 0, 0), WaveEnemy::kShambler, 1000);
  SquadMember& recruit = Member(0);
  float most = 0;
  EXPECT_TRUE(RunUntil(
      [&] {
        if (recruit.PlayerState == CharacterState::Fight) return true;
        most = std::max(most, MostCoveredOfTheHero());
        return false;
      },
      6))
      << "he gets to a spot to fight from";
  EXPECT_LT(most, 0.05F) << "over no more than the edge of him, as he comes up beside him";
  const float health = dummy.CurHp;
  EXPECT_TRUE(RunUntil([&] { return dummy.CurHp < health; }, 3));
}

// A recruit who fights where he stands gives up that spot once the hero comes to stand behind him, as the camera
// sees them, and fights on from beside him.
TEST_F(Squad, ARecruitLeavesAFightThatPutsHimOnTheCameraSideOfTheHero) {
  OpenWith(0, 1);
  Disarm();
  SquadMember& recruit = Member(0);
  FarmMonster& dummy = SpawnDummy(Hero().Position() + Vec3(-3, 0, 6));
  ASSERT_TRUE(RunUntil([&] { return recruit.PlayerState == CharacterState::Fight; }, 5));
  // Up the screen from him, with the recruit between him and the camera.
  PutHero(recruit.Position() - Vec3(2.5F, 0, 0));
  Step();
  ASSERT_GT(MostCoveredOfTheHero(), 0.1F);
  RunFor(2);
  EXPECT_LT(MostCoveredOfTheHero(), 0.02F);
  const float health = dummy.CurHp;
  EXPECT_TRUE(RunUntil([&] { return dummy.CurHp < health; }, 5)) << "he fights on";

  // Caught near the camera's end of that spot, he steps out past it, the shorter way, rather than round to a side.
  ASSERT_TRUE(RunUntil([&] { return recruit.PlayerState == CharacterState::Fight; }, 5));
  PutHero(recruit.Position() - Vec3(4.2F, 0, 0));
  Step();
  ASSERT_GT(MostCoveredOfTheHero(), 0.1F);
  EXPECT_TRUE(RunUntil([] { return MostCoveredOfTheHero() < 0.02F; }, 0.3F));
}

}  // namespace
