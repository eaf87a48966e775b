#include "base/boxes/world_box.h"
#include "base/buildings/building.h"
#include "base/gates/gate.h"
#include "base/gates/gate_pieces.h"
#include "content/levels/outline.h"
#include "content/templates/base/site.h"
#include "core/level/layers.h"
#include "engine/graphics/mesh_view.h"
#include "engine/navigation/agent.h"
#include "engine/navigation/navigation.h"
#include "engine/physics/body.h"
#include "engine/physics/collider.h"
#include "engine/physics/physics.h"
#include "engine/physics/shape.h"
#include "engine/scene/scenes.h"
#include "engine/ui/canvas.h"
#include "player/hero/player.h"
#include "player/hero/player_body.h"
#include "player/hero/stature.h"
#include "support/game/game_fixture.h"

namespace {

using namespace engine;
using namespace game;

/// The real maps, where scenery could close a way or leave one open.
class Maps : public support::GameFixture {
 protected:
  template <class T>
  static std::vector<T*> OnTheMap() {
    return Level().Owner().Parent()->GetAllInTree<T>();
  }

  static bool Connected(Vec3 from, Vec3 to) {
    const Path path = Navigation::FindPath(from, to);
    return path.complete && Distance(Flat(path.corners.back()), Flat(to)) < 0.8F;
  }

  static bool CanBeReached(Vec3 point) {
    return std::ranges::any_of(Level().StartPoints,
                               [&](const auto& start) { return Connected(start->Position(), point); });
  }

  static void ExpectAllPadsInReach() {
    const std::vector<Object*> pads = [] {
      std::vector<Object*> found;
      for (const Building* building : OnTheMap<Building>()) found.push_back(&content::PadOf(*building));
      return found;
    }();
    ASSERT_FALSE(pads.empty());
    for (const Object* pad : pads) EXPECT_TRUE(CanBeReached(pad->Position())) << pad->Parent()->Name();
  }

  static void ExpectGatesShut(std::size_t count) {
    const std::vector<Gate*> gates = OnTheMap<Gate>();
    ASSERT_EQ(gates.size(), count);
    for (const Gate* gate : gates) {
      const Vec3 pad = content::PadOf(*gate).Position();
      const Vec3 behind = 2.0F * gate->Position() - pad;
      EXPECT_TRUE(Connected(behind, behind)) << gate->Index;
      EXPECT_FALSE(Connected(pad, behind)) << gate->Index;
    }
  }

  /// What holds the hero, but for the edges of the land, which close a level rather than stand in it.
  static std::vector<const Collider*> Solids() {
    std::vector<const Collider*> solids;
    for (const Collider* collider : OnTheMap<Collider>()) {
      if (!collider->IsTrigger() && collider->Owner().GetLayer() == layers::kDefault && collider->IsActive() &&
          !collider->Owner().Parent()->Name().starts_with("landscape")) {
        solids.push_back(collider);
      }
    }
    return solids;
  }

  /// How far a point lies outside a shape, on the ground.
  static float DistanceOutside(const Shape& shape, Vec3 point) {
    return shape.DistanceTo({point.x, shape.center.y, point.z});
  }

  /// A prop or another building that stands within the hero's width of a square or a pad holds him off it there.
  static void ExpectNothingCrowdsAPlace() {
    const std::vector<Collider*> colliders = OnTheMap<Collider>();
    const std::vector<const Collider*> solids = Solids();
    int places = 0;
    for (const Collider* zone : colliders) {
      const Object* place = PlaceOf(*zone);
      if (!zone->IsTrigger() || zone->Owner().GetLayer() != layers::kZone || !place) continue;
      ++places;
      Shape reach = zone->WorldShape();
      reach.radius = stature::kWidth;
      for (const Collider* solid : solids) {
        if (!IsWithin(solid->Owner(), *place) && !IsWall(solid->Owner()) && Overlap(reach, solid->WorldShape())) {
          ADD_FAILURE() << place->Name() << "'s " << zone->Owner().Name() << " at " << reach.center.x << ", "
                        << reach.center.z << " is crowded by " << solid->Owner().Parent()->Name() << " at "
                        << solid->WorldShape().center.x << ", " << solid->WorldShape().center.z;
        }
      }
    }
    EXPECT_GT(places, 10);
  }

  /// Two props, a prop and a building, or a prop and the land's edge, that stand apart by less than the hero's width
  /// make a way that looks open and holds him. Those that touch, or nearly, show that it is shut.
  static void ExpectNoGapTooNarrowForTheHero() {
    constexpr float kTouching = 0.2F;
    const std::vector<const Collider*> solids = Solids();
    std::vector<const Collider*> edges;
    for (const Collider* collider : OnTheMap<Collider>()) {
      if (!collider->IsTrigger() && collider->IsActive() && collider->Owner().Name() == "edge" &&
          collider->Owner().Parent()->Name().starts_with("landscape")) {
        edges.push_back(collider);
      }
    }
    const auto is_prop = [](const Collider& collider) { return collider.Owner().Parent()->Name() == "scenery"; };
    for (const Collider* prop : solids) {
      if (!is_prop(*prop)) continue;
      Shape near = prop->WorldShape();
      near.radius += kTouching;
      Shape far = near;
      far.radius += stature::kWidth - kTouching;
      const auto too_near = [&](const Collider& other) {
        return !Overlap(near, other.WorldShape()) && Overlap(far, other.WorldShape());
      };
      for (const Collider* other : solids) {
        if (other == prop || (is_prop(*other) && other < prop)) continue;
        if (too_near(*other)) {
          ADD_FAILURE() << "a prop at " << near.center.x << ", " << near.center.z << " and "
                        << other->Owner().Parent()->Name() << " at " << other->WorldShape().center.x << ", "
                        << other->WorldShape().center.z;
        }
      }
      // The edge is made of short lengths: one that touches shuts the way past the prop.
      const auto within = [&](const Shape& reach) {
        return std::ranges::any_of(edges, [&](const Collider* edge) { return Overlap(reach, edge->WorldShape()); });
      };
      // One out in the wilds, behind the edge, is out of his way.
      const auto on_his_side = [&] {
        const auto walk = Navigation::NearestPoint(near.center);
        return walk && DistanceOutside(near, *walk) < Navigation::kClearance + stature::kWidth && CanBeReached(*walk);
      };
      if (within(far) && !within(near) && on_his_side())
        ADD_FAILURE() << "a prop at " << near.center.x << ", " << near.center.z << " and the land's edge";
    }
  }

  /// The edge of every building's body lies where something is drawn, between the ground and his eyes, built or not:
  /// nothing that cannot be seen holds him. The ground is looked at in cells, and a stretch of edge of a square unit or
  /// more that has nothing drawn within a cell of it is one that he would be held at in the open.
  static void ExpectNothingUnseenHoldsHim() {
    constexpr float kCell = 0.25F;
    constexpr float kOnTheGround = 0.2F;
    constexpr int kAcross = 3200;  // Cells, from the corner below.
    static constexpr Vec2 kCorner{-400, -400};
    const auto cell = [](Vec3 point) -> std::optional<int> {
      const glm::ivec2 at((Vec2(point.x, point.z) - kCorner) / kCell);
      if (at.x < 1 || at.y < 1 || at.x >= kAcross - 1 || at.y >= kAcross - 1) return std::nullopt;
      return at.x * kAcross + at.y;
    };
    std::vector<bool> drawn(kAcross * kAcross);
    std::vector<const Object*> held(kAcross * kAcross);
    // Only the rows of cells near a body need what is drawn there.
    constexpr int kBlock = 16;
    std::vector<bool> near_a_body(kAcross / kBlock);
    const Object& level = *Level().Owner().Parent();
    for (const Collider* solid : Solids()) {
      if (!BuildingOf(solid->Owner())) continue;
      const Shape shape = solid->WorldShape();
      const Vec3 reach = shape.Reach();
      for (float x = shape.center.x - reach.x; x <= shape.center.x + reach.x; x += kCell) {
        for (float z = shape.center.z - reach.z; z <= shape.center.z + reach.z; z += kCell) {
          const Vec3 middle{(std::floor(x / kCell) + 0.5F) * kCell, 1, (std::floor(z / kCell) + 0.5F) * kCell};
          if (const auto at = cell(middle); at && shape.DistanceTo(middle) <= 0) {
            held[*at] = &solid->Owner();
            for (int row = -1; row <= 1; ++row)
              near_a_body[std::clamp(*at / kAcross / kBlock + row, 0, kAcross / kBlock - 1)] = true;
          }
        }
      }
    }
    for (const MeshView* view : level.GetAllInTree<MeshView>()) {
      if (!view->IsActive() || !view->IsEnabled() || !IsScenery(view->Owner())) continue;
      for (const Face& face : view->mesh.Faces()) {
        const std::array<Vec3, 3> corner{view->Owner().ToWorld(face.a), view->Owner().ToWorld(face.b),
                                         view->Owner().ToWorld(face.c)};
        const auto [low, high] = std::minmax({corner[0].y, corner[1].y, corner[2].y});
        const auto middle = cell((corner[0] + corner[1] + corner[2]) / 3.0F);
        if (high < kOnTheGround || low > stature::kHeadHeight || !middle || !near_a_body[*middle / kAcross / kBlock])
          continue;
        EachPointOn(corner, kCell / 2, [&](Vec3 point) {
          const auto at = cell(point);
          if (at && point.y >= kOnTheGround && point.y <= stature::kHeadHeight) drawn[*at] = true;
        });
      }
    }
    std::map<const Object*, int> unseen;
    for (int at = kAcross; at < kAcross * (kAcross - 1); ++at) {
      const bool edge = held[at] && !(held[at - 1] && held[at + 1] && held[at - kAcross] && held[at + kAcross]);
      if (!edge) continue;
      bool seen = false;
      for (const int near : {0, 1, -1, kAcross, -kAcross, kAcross + 1, kAcross - 1, -kAcross + 1, -kAcross - 1})
        seen = seen || drawn[at + near];
      if (!seen) ++unseen[held[at]];
    }
    for (const auto& [body, cells] : unseen) {
      EXPECT_LT(cells * kCell * kCell, 1)
          << body->Parent()->Name() << " at " << body->Position().x << ", " << body->Position().z;
    }
  }

  /// The other way round: whatever is drawn standing up from the ground past a seat's height holds him where it is
  /// drawn, so that he is never seen to stand inside it. A cell of such a drawing counts against the prop or the
  /// building that it belongs to where the walking map lets his middle stand on it; and, for a prop of the scenery,
  /// where it lies further outside every body than he can be seen to overlap what holds him, and he can come near
  /// it. More than so much of either is a fault.
  /// What walks, and the growth on a plot that is not yet built, are passed through.
  static void ExpectWhatIsDrawnStandingHoldsHim() {
    constexpr float kCell = 0.25F;
    constexpr float kSeat = 0.7F;
    constexpr float kFoot = 0.3F;  // What stands up rises from below this.
    constexpr float kOnTheMap = 0.2F;
    constexpr float kSeenInside = 0.3F;
    constexpr float kMost = 1;  // Square units.
    constexpr float kMostOfAProp = 0.25F;
    struct Drawn {
      const Object* owner;
      float height;
    };
    std::map<std::pair<int, int>, Drawn> drawn;
    const Object& level = *Level().Owner().Parent();
    for (const MeshView* view : level.GetAllInTree<MeshView>()) {
      if (!view->IsActive() || !view->IsEnabled() || !IsScenery(view->Owner()) || IsPassedThrough(view->Owner()))
        continue;
      const Object& owner = WholeOf(view->Owner(), level);
      for (const Face& face : view->mesh.Faces()) {
        const std::array<Vec3, 3> corner{view->Owner().ToWorld(face.a), view->Owner().ToWorld(face.b),
                                         view->Owner().ToWorld(face.c)};
        const auto [low, high] = std::minmax({corner[0].y, corner[1].y, corner[2].y});
        if (high < kSeat || low > kFoot) continue;
        EachPointOn(corner, kCell / 2, [&](Vec3 point) {
          if (point.y < kSeat || point.y > stature::kHeadHeight) return;
          drawn.try_emplace(
              {static_cast<int>(std::floor(point.x / kCell)), static_cast<int>(std::floor(point.z / kCell))},
              Drawn{&owner, point.y});
        });
      }
    }
    const auto is_held = [](Vec3 point) {
      return std::ranges::any_of(Physics::OverlapSphere(point, kSeenInside, layers::kDefault),
                                 [](const Collider* collider) { return !collider->IsTrigger(); });
    };
    // A prop's body is made from its drawing, so it is held to it closely; one with no body at all is walked over.
    std::map<const Object*, int> stood_in;
    std::map<const Object*, int> outside;
    std::set<const Object*> bodied;
    for (const auto& [at, cell] : drawn) {
      const Vec3 middle{(static_cast<float>(at.first) + 0.5F) * kCell, 0,
                        (static_cast<float>(at.second) + 0.5F) * kCell};
      const auto spot = Navigation::NearestPoint(middle);
      if (!spot) continue;
      const float off = Distance(Flat(*spot), Flat(middle));
      if (off < kOnTheMap) ++stood_in[cell.owner];
      if (cell.owner->Parent()->Name() != "scenery") continue;
      if (is_held(middle + cell.height * kUp)) {
        bodied.insert(cell.owner);
      } else if (off < Navigation::kClearance + kSeenInside) {
        ++outside[cell.owner];
      }
    }
    const auto area = [](int cells) { return static_cast<float>(cells) * kCell * kCell; };
    for (const auto& [owner, cells] : stood_in) {
      EXPECT_LE(area(cells), kMost) << owner->Name() << " of " << owner->Parent()->Name() << " at "
                                    << owner->Position().x << ", " << owner->Position().z;
    }
    for (const auto& [owner, cells] : outside) {
      EXPECT_TRUE(!bodied.contains(owner) || area(cells) <= kMostOfAProp)
          << area(cells) << " square units of a prop at " << owner->Position().x << ", " << owner->Position().z
          << " lie outside its body";
    }
  }

  static bool IsPassedThrough(const Object& object) {
    for (const Object* up = &object; up; up = up->Parent()) {
      if (up->Get<Agent>() || up->Name() == "weeds") return true;
    }
    return false;
  }

  /// The prop or the building that a drawing is part of.
  static const Object& WholeOf(const Object& object, const Object& level) {
    const Object* up = &object;
    while (up->Parent() && up->Parent() != &level && !up->Get<Building>() && up->Parent()->Name() != "scenery")
      up = up->Parent();
    return *up;
  }

  /// Points over a triangle, no further apart than `spacing` along its sides.
  template <class Visit>
  static void EachPointOn(const std::array<Vec3, 3>& corner, float spacing, Visit visit) {
    const int steps = 1 + static_cast<int>(std::max({Distance(corner[0], corner[1]), Distance(corner[1], corner[2]),
                                                     Distance(corner[0], corner[2])}) /
                                           spacing);
    for (int i = 0; i <= steps; ++i) {
      for (int j = 0; i + j <= steps; ++j) {
        visit(corner[0] + (corner[1] - corner[0]) * (static_cast<float>(i) / steps) +
              (corner[2] - corner[0]) * (static_cast<float>(j) / steps));
      }
    }
  }

  static const Building* BuildingOf(const Object& object) {
    for (const Object* up = &object; up; up = up->Parent()) {
      if (const auto* building = up->Get<Building>()) return building;
    }
    return nullptr;
  }

  /// What stands on the map, rather than walks or flies about it, but for the ground.
  static bool IsScenery(const Object& object) {
    for (const Object* up = &object; up; up = up->Parent()) {
      if (up->Name().starts_with("landscape")) return false;
      const auto* body = up->Get<Body>();
      if ((body && !body->IsKinematic()) || up->Get<Player>() || up->Get<PlayerBody>()) return false;
    }
    return true;
  }

  /// The building or box that a zone is part of.
  static const Object* PlaceOf(const Collider& zone) {
    for (const Object* object = &zone.Owner(); object; object = object->Parent()) {
      if (object->Get<Building>() || object->Get<WorldBox>()) return object;
    }
    return nullptr;
  }

  static bool IsWithin(const Object& object, const Object& root) {
    for (const Object* up = &object; up; up = up->Parent()) {
      if (up == &root) return true;
    }
    return false;
  }

  /// A door stands in its wall.
  static bool IsWall(const Object& object) {
    for (const Object* up = &object; up; up = up->Parent()) {
      if (up->Name() == "palisade") return true;
    }
    return false;
  }

  void GoDown() {
    GameC::Instance->MoveToMine();
    RunFor(7);
  }

  /// Boots with every gate open, so that the whole of each level is there to be walked.
  void BootWithTheGatesOpen() {
    PrepareSave([](GameData& saved) {
      for (auto& gate : saved.FireFance) gate.IsBuild = true;
    });
    Boot();
    RunFor(1);
  }

  /// Runs the check on the surface with every gate open, and then in the mine.
  void ExpectEverywhere(void (*check)()) {
    BootWithTheGatesOpen();
    check();
    GoDown();
    check();
  }
};

TEST_F(Maps, NoWayLeadsRoundAShutGate) {
  Boot();
  ExpectGatesShut(9);
  GoDown();
  ExpectGatesShut(4);
}

TEST_F(Maps, WithTheGatesOpenEveryPadAndSpawnPointIsInReach) {
  BootWithTheGatesOpen();
  ExpectAllPadsInReach();
  for (const auto& world : Level().SpawnersPoints) {
    for (const auto& point : world.SpawnEnemyPoints)
      EXPECT_TRUE(CanBeReached(point->Position())) << point->Position().x << ' ' << point->Position().z;
  }
  GoDown();
  ExpectAllPadsInReach();
}

TEST_F(Maps, NoPropOrBuildingHoldsTheHeroOffASquareOrAPad) { ExpectEverywhere(&ExpectNothingCrowdsAPlace); }

TEST_F(Maps, NoTwoPropsLeaveAGapThatLooksOpenAndHoldsTheHero) { ExpectEverywhere(&ExpectNoGapTooNarrowForTheHero); }

TEST_F(Maps, NoBuildingHoldsTheHeroWhereNothingIsDrawn) {
  Boot();
  RunFor(1);
  ExpectNothingUnseenHoldsHim();
  ExpectEverywhere(&ExpectNothingUnseenHoldsHim);
}

TEST_F(Maps, WhatIsDrawnStandingHoldsTheHeroWhereItIsDrawn) { ExpectEverywhere(&ExpectWhatIsDrawnStandingHoldsHim); }

TEST_F(Maps, SignsStayHiddenUntilTheirFogLifts) {
  Boot();
  const auto signs_in_forecourt = [] {
    return std::ranges::count_if(WorldCanvas::AllLive(), [](const WorldCanvas* sign) {
      return Distance(Flat(sign->Position()), content::At(0, -28)) < 16;
    });
  };
  EXPECT_EQ(signs_in_forecourt(), 0);

  OnTheMap<Gate>().front()->Build(1);
  RunFor(4);
  EXPECT_GT(signs_in_forecourt(), 0);
}

}  // namespace
