/*
 * Places props, fences, lights and ground covers for a level, and tells the land plan what ground
 * to keep bare. Shared builds and measures a model once for each maker, Overlay shows its mesh,
 * and Put adds a collider and remembers both objects. Once everything stands, HoldOffTheEdge goes
 * over what Put remembered. The plan must not be turned into a Landscape until all of this is
 * done, since fields, lights and bare lanes reach the ground only through it.
 */
#include "content/levels/scenery.h"

#include <limits>
#include <map>

#include "content/art/effects.h"
#include "content/art/farmyard.h"
#include "content/art/palette.h"
#include "content/art/props.h"
#include "content/levels/landscape.h"
#include "core/camera/clears_the_view.h"
#include "engine/animation/clip_player.h"
#include "engine/math/random.h"
#include "engine/physics/collider.h"
#include "player/hero/stature.h"

namespace content {
namespace {

constexpr float kSolidHeight = 4;

// Only corners up to this height count towards a footprint, so a wide crown on a thin trunk does
// not block the ground beneath it.
constexpr float kKneeHeight = 1.05F;

/// What is nearly as deep as it is wide, and no wider than this, gets a round obstacle that the hero slides off, if it
/// is drawn round: so far at most past the circle through its sides.
constexpr float kWidestRound = 5;
constexpr float kRoundEnough = 0.25F;
constexpr int kRimPoints = 24;

/// Less than this apart from the land's edge is touching it.
constexpr float kTouching = 0.05F;
constexpr int kEdgePasses = 3;

// Measured in the model's own space, before any scale or yaw.
struct Prop {
  Mesh mesh;
  Vec3 middle;  // Of its footprint.
  Vec3 size;
  float reach = 0;  // From the middle to the furthest of it on the ground.
};

Prop Make(PropMaker maker) {
  std::vector<engine::Face> faces = maker().Faces();
  Vec3 min(std::numeric_limits<float>::max());
  Vec3 max = -min;
  for (const engine::Face& face : faces) {
    for (const Vec3& corner : {face.a, face.b, face.c}) {
      if (corner.y > kKneeHeight) continue;
      min = glm::min(min, corner);
      max = glm::max(max, corner);
    }
  }
  const Vec3 middle = engine::Flat(min + max) / 2.0F;
  float reach = 0;
  for (const engine::Face& face : faces) {
    for (const Vec3& corner : {face.a, face.b, face.c}) {
      if (corner.y <= kKneeHeight) reach = std::max(reach, engine::Length(engine::Flat(corner) - middle));
    }
  }
  // Faces that look within about 26 degrees of straight down are dropped from the mesh, but only
  // now, after their corners have counted towards the footprint.
  std::erase_if(faces, [](const engine::Face& face) { return face.Normal().y < -0.9F; });
  return {Mesh(std::move(faces)), middle, engine::Flat(max - min), reach};
}

const Prop& Shared(PropMaker maker) {
  // References into a std::map stay valid as it grows, so callers may hold one while other props
  // are made.
  static std::map<PropMaker, Prop> made;
  const auto found = made.find(maker);
  return found != made.end() ? found->second : made.emplace(maker, Make(maker)).first->second;
}

}  // namespace

Object& Scenery::Put(PropMaker prop, Vec3 at, float yaw, float scale) {
  Object& shown = Overlay(prop, at, yaw, scale);
  const Vec3 size = Shared(prop).size * scale;
  const Vec3 middle = shown.ToWorld(Shared(prop).middle);
  const float wide = std::max(size.x, size.z);
  const float narrow = std::min(size.x, size.z);
  // Half the run of the bare lane along the longer side. A footprint of 6 by 2 gives 2 each way
  // and a width of 2.7, which with its round ends reaches 3.35 from the middle.
  const Vec3 along = shown.Rotation() * (size.x > size.z ? engine::kRight : engine::kForward) * (wide - narrow) / 2.0F;
  land.bare.Lane({middle - along, middle + along}, 1.1F * narrow + 0.5F);
  Object& solid = root_.AddChild("solid", middle + kSolidHeight / 2 * engine::kUp);
  solid.SetLocalRotation(shown.Rotation());
  // The mean of the two half widths. At 4 by 3.2 it is 1.8, and the prop is round if nothing
  // reaches past 2.05. A square crate of 3 has corners at 2.12 against a limit of 1.75, so it gets
  // a box.
  const float round = (wide + narrow) / 4;
  const bool is_round =
      wide < kWidestRound && wide < 1.4F * narrow && Shared(prop).reach * scale <= round + kRoundEnough;
  if (is_round) {
    // The added width makes room for the capsule's rounded ends, so its sides stay upright from
    // the ground to kSolidHeight.
    solid.Add<engine::CapsuleCollider>(round, kSolidHeight + wide);
  } else {
    solid.Add<engine::BoxCollider>(Vec3(size.x, kSolidHeight, size.z));
  }
  Placed& placed = placed_.emplace_back(Placed{shown, solid, {}});
  for (int i = 0; i < kRimPoints; ++i) {
    const float angle = 2 * engine::kPi * static_cast<float>(i) / kRimPoints;
    const Vec3 out{std::cos(angle), 0, std::sin(angle)};
    // Points are in the solid's space, which has no scale of its own, so they use sizes already
    // scaled. For a box, each direction is stretched to meet the rectangle; 24 points step by 15
    // degrees and so hit the corners at 45.
    placed.rim.push_back(is_round ? out * round : out * (0.5F / std::max(std::abs(out.x), std::abs(out.z))) * size);
  }
  return shown;
}

// Closes gaps between a prop and the edge that are too narrow for the hero, by moving the prop to
// the wall. Gaps he fits through, and props already touching, are left alone.
void Scenery::HoldOffTheEdge() {
  const std::vector<EdgeWall> edge = TraceEdge(land);
  for (const Placed& placed : placed_) {
    // One out in the wilds is out of his way.
    if (land.BeyondTheWalk(engine::Flat(placed.solid->Position())) > EdgeWall::kThickness / 2) continue;
    // The push is square to the wall, while the gap may have been measured to the wall's end, so
    // one move need not close it.
    for (int pass = 0; pass < kEdgePasses; ++pass) {
      float gap = std::numeric_limits<float>::max();
      Vec3 from;
      const EdgeWall* nearest = nullptr;
      for (const Vec3& point : placed.rim) {
        const Vec3 at = engine::Flat(placed.solid->ToWorld(point));
        for (const EdgeWall& wall : edge) {
          if (const float apart = wall.DistanceTo(at); apart < gap) {
            gap = apart;
            from = at;
            nearest = &wall;
          }
        }
      }
      if (!nearest || gap <= kTouching || gap >= game::stature::kWidth + kTouching) break;
      const Vec3 middle = (nearest->from + nearest->to) / 2.0F;
      const Vec3 along = engine::Normalized(engine::Flat(nearest->to - nearest->from));
      // Taking away the part along the wall leaves the shortest way to its middle line.
      const Vec3 to_wall = engine::Flat(middle - from) - glm::dot(engine::Flat(middle - from), along) * along;
      const Vec3 way = engine::Length(to_wall) > 0 ? engine::Normalized(to_wall) : engine::kZero;
      // What is seen and what is solid must move together.
      for (Object* moved : {placed.shown.Get(), placed.solid.Get()}) moved->SetPosition(moved->Position() + way * gap);
    }
  }
}

void Scenery::Dot(PropMaker prop, const std::vector<Vec3>& places, float scale) {
  for (const Vec3& at : places) {
    // Seeded by position, so a prop keeps its turn and size from one build to the next.
    engine::Random chance(static_cast<std::uint64_t>(std::lround(at.x * 131 + at.z)));
    const float yaw = chance.Range(-35.0F, 35.0F);
    Put(prop, at, yaw, scale * chance.Range(0.9F, 1.1F));
  }
}

Object& Scenery::Overlay(PropMaker prop, Vec3 at, float yaw, float scale) {
  Object& shown = Show(root_, "prop", Shared(prop).mesh, at, {0, yaw, 0});
  shown.SetLocalScale(scale);
  shown.Add<game::ClearsTheView>();
  return shown;
}

void Scenery::Hold(const Object& overlay, Vec3 at, float radius) {
  // The point is given in the overlay's space, but the radius is used as it is, without the
  // overlay's scale.
  Object& solid = root_.AddChild("solid", overlay.ToWorld(at) + kSolidHeight / 2 * engine::kUp);
  solid.Add<engine::CapsuleCollider>(radius, kSolidHeight + 2 * radius);
}

void Scenery::Fence(PropMaker section, const std::vector<Vec3>& points) {
  Line(section, points);
  for (std::size_t i = 1; i < points.size(); ++i) {
    const Vec3 run = points[i] - points[i - 1];
    // One box covers a whole run between two points, however many sections Line shows there.
    Object& solid = root_.AddChild("solid", points[i] - run / 2.0F + kSolidHeight / 2 * engine::kUp);
    solid.SetLocalRotation(engine::LookRotation(run));
    solid.Add<engine::BoxCollider>(Vec3(Shared(section).size.x, kSolidHeight, engine::Length(run)));
  }
}

void Scenery::Line(PropMaker section, const std::vector<Vec3>& points) {
  const Prop& prop = Shared(section);
  // Sections must be modelled along z, since that is the axis turned and stretched to fit the run.
  const float length = prop.mesh.Max().z - prop.mesh.Min().z;
  for (std::size_t i = 1; i < points.size(); ++i) {
    const Vec3 run = points[i] - points[i - 1];
    // A run of 10 with sections of 3 gets three, each stretched by 1.11 so that no gap is left. A
    // short run still gets one.
    const float count = std::max(1.0F, std::round(engine::Length(run) / length));
    // Starting at a half puts each section at the middle of its share.
    for (float step = 0.5F; step < count; ++step) {
      Object& shown = Show(root_, "section", prop.mesh, points[i - 1] + run * step / count);
      shown.SetLocalRotation(engine::LookRotation(run));
      shown.SetLocalScale({1, 1, engine::Length(run) / count / length});
      shown.Add<game::ClearsTheView>();
    }
  }
  land.bare.Lane(points, prop.size.x + 0.6F);
}

void Scenery::Field(const Terrain& terrain, Vec3 one, Vec3 other, float rounding) {
  land.Lay(terrain).Room(one, other, rounding);
}

void Scenery::Shine(Vec3 at, Color color, float reach) { land.lights.push_back({at, color, reach}); }

void Scenery::Campfire(Vec3 at) { effects::Add(Put(props::FireRing, at), effects::Flames(0.9F), {0, 0.5F, 0}); }

void Scenery::Bunting(Vec3 at) {
  const Object& strung = Overlay(props::Bunting, at);
  // Only the two poles are solid, so the way between them stays open.
  for (const float side : {-1.0F, 1.0F})
    Hold(strung, {0, 0, side * props::kBuntingSpan / 2}, props::kBuntingPoleRadius);
}

void Scenery::Windmill(Vec3 at) {
  Object& sails = Show(Put(farmyard::Windmill, at), "sails", Shared(farmyard::WindmillSails).mesh, farmyard::kSailHub);
  // A full turn ends where it began, so the loop does not jump.
  sails.Add<engine::ClipPlayer>(engine::Clip::Loop(9).Spin("", {360, 0, 0}));
}

void Scenery::Lair(PropMaker hollow, Vec3 at, float yaw) {
  Object& mouth = Put(hollow, at, yaw);
  // The lair opens along its own x, so the blight and the bare lane follow its yaw.
  const Vec3 threshold = mouth.ToWorld({5, 0, 0});
  effects::Add(mouth, effects::Glitter(palette::kCrystal, 2.2F), {3, 0.5F, 0}).style.rate = 4;
  land.Lay(terrains::Blight()).Lane({at, threshold}, 13);
  land.bare.Lane({at, threshold}, 8);
}

}  // namespace content
