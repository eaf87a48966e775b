#include "base/food/chair.h"
#include "base/food/kitchen.h"
#include "content/templates/actors/captives.h"
#include "content/templates/base/homes.h"
#include "player/squad/player_dog.h"
#include "player/squad/recruits.h"
#include "support/game/arena.h"

namespace {

using namespace support::arena;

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

  static SquadMember& Member(std::size_t place) { return dynamic_cast<SquadMember&>(*Hero().Pocs.at(place)); }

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
  Open([](Object& root, GameScene& /*scene*/) {
    Game().ShooterCount.Set(kSquadPlaces / 2);
    Game().MeleeCount.Set(kSquadPlaces / 2);
    Game().SaveDog.Set(true);
    AddCagedDog(root, {0, 0, 40}, {.count = 0});
  });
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
  PutHero({0, 0, 26});
  ASSERT_TRUE(RunUntil([] { return Game().SaveDog.Value(); }, 15));
  RunFor(3);

  Restart();
  RunFor(1);
  EXPECT_THAT(Scenes::FindAll<FarmMonster>(), testing::IsEmpty());
  Disarm();
  const FarmMonster& dummy = SpawnDummy({0, 0, 10}, WaveEnemy::kShambler, 20);
  EXPECT_TRUE(RunUntil([&] { return dummy.IsDestroy; }, 6));
  ExpectRecovery(Member(kSquadPlaces));
}

}  // namespace
