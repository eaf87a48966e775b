#pragma once

#include "content/art/model.h"

/// The parts that buildings are put together from. All face +z and stand on the point that they are given.
namespace content::architecture {

/// A building's model, with what glows only while it has power kept apart.
struct Facade {
  Model body;
  Model lights;
};

enum class Ridge { kAcross, kTowardFront };

struct HouseStyle {
  Vec3 size;  // Of the walls.
  Color wall;
  Color roof;
  Color trim;
  float rise = 2;
  Ridge ridge = Ridge::kTowardFront;
};

/// Footing, walls, corner posts and roof.
Model House(const HouseStyle& style);

/// These two go on a wall whose surface passes through the point.
void AddWindow(Facade& facade, Vec3 center, Vec2 size = {0.9F, 0.9F});
void AddDoorway(Model& model, Vec3 base, Vec2 size, Color color);

/// Both halves in one, with the lights on and the front toward +x, as scenery has it.
Model AsProp(Facade facade);

void AddLantern(Facade& facade, Vec3 at);

/// Striped cloth that slopes down from its back edge, whose middle is the origin.
Model Awning(float width, float depth, Color color);

/// A round board with a thing of about one unit on it, leaning back to face the camera.
Model Emblem(const Model& thing, Color color, float radius = 1.25F);

Model Chimney(float height);
Model Counter(float width, Color color);
Model Crate(float size, Color color);
Model Barrel(Color color);
Model Flag(float height, Color color);
Model RedCross();

/// A pointed stake, and a run of post-and-rail fencing.
Model Stake(float height, Color color);
void AddRailing(Model& model, Vec3 from, Vec3 to, Color color);

/// A treasure chest 2.6 wide. The lid's origin is its hinge, which belongs at `kChestHinge`.
inline constexpr Vec3 kChestHinge{0, 1.2F, -0.9F};
/// What a chest's body stands on and how high it rises.
inline constexpr Vec3 kChestSize{2.3F, 1.2F, 1.6F};
Model ChestBody(Color color, Color bands);
Model ChestLid(Color color, Color bands);

}  // namespace content::architecture
