/*
 * Lays a translucent bank of cloud over a rectangle and sets up the fog component that goes with
 * it. AddFog only creates the object and stores area and colours; Cloud makes the mesh when it
 * starts, after the gate. Faces are blended in list order, so CloudBank puts the deck first and
 * then walks its grid with rising x. Nothing may reorder the list after that, or far puffs would
 * be drawn over near ones.
 */
#include "content/templates/base/fog.h"

#include <vector>

#include "content/art/model.h"
#include "engine/graphics/mesh_view.h"
#include "engine/math/random.h"

namespace content {
namespace {

constexpr float kPuffSpacing = 6.5F;
constexpr float kDeckHeight = 3.4F;
constexpr float kDeckAlpha = 0.66F;
constexpr float kPuffAlpha = 0.5F;

/// The puffs of the rim reach from here to about the edge of the area.
constexpr float kRimInset = 2.6F;

/// Unlit, and lighter the higher a face lies and the more it looks toward the sun.
std::vector<engine::Face> Puff(Color shade, Color light) {
  Model puff;
  puff.Lathe({}, {{1, 0}, {0.75F, 0.62F}, {0, 0.9F}}, shade, 7).Glow();
  std::vector<engine::Face> faces = puff.Faces();
  std::erase_if(faces, [](const engine::Face& face) { return face.Normal().y < 0; });
  // Shading is baked into the face colours once, for a puff of radius 1, and add_puff copies them
  // without working them out again for the squashed shape. A level face has the normal (0, 1, 0),
  // so it goes 0.95 of the way from shade to light.
  for (engine::Face& face : faces)
    face.color = engine::Lerp(shade, light, glm::dot(face.Normal(), Vec3(0.2F, 0.95F, -0.3F))).WithAlpha(kPuffAlpha);
  return faces;
}

/// Its faces are in the order in which they must be blended: from the north, which is farthest from the camera.
Mesh CloudBank(engine::Rect area, Color shade, Color light) {
  const engine::Rect deck{area.min + kRimInset, area.max - kRimInset};
  Model top;
  top.Block({deck.Center().x, 0, deck.Center().y}, {deck.Size().x, kDeckHeight, deck.Size().y},
            engine::Lerp(shade, light, 0.5F).WithAlpha(kDeckAlpha), 1.0F - kPuffSpacing / deck.Size())
      .Glow();
  std::vector<engine::Face> faces = top.Faces();
  std::erase_if(faces, [](const engine::Face& face) { return face.Normal().y < 0; });

  const std::vector<engine::Face> puff = Puff(shade, light);
  engine::Random chance;
  const auto add_puff = [&](Vec2 place, float height, float radius) {
    const Vec3 at{place.x + chance.Range(-0.8F, 0.8F), height, place.y + chance.Range(-0.8F, 0.8F)};
    const Vec3 size{radius, radius * chance.Range(0.6F, 0.8F), radius};
    for (const engine::Face& face : puff)
      faces.push_back({at + face.a * size, at + face.b * size, at + face.c * size, face.color, true});
  };
  // Rounded down, so that cells are stretched and not squeezed: a deck 14.8 long gives 14.8 / 6.5
  // = 2.27, hence 2 cells of 7.4. A short deck still gets one.
  const glm::ivec2 cells = glm::max(glm::ivec2(deck.Size() / kPuffSpacing), glm::ivec2(1));
  const Vec2 step = deck.Size() / Vec2(cells);
  for (int x = 0; x <= cells.x; ++x) {
    for (int z = 0; z <= cells.y; ++z) {
      const Vec2 place = deck.min + step * Vec2(x, z);
      const bool along_x = z == 0 || z == cells.y;
      const bool along_z = x == 0 || x == cells.x;
      if (along_x || along_z) {
        add_puff(place, 0, chance.Range(3.2F, 3.8F));
        add_puff(place, kDeckHeight / 2, chance.Range(2.8F, 3.4F));
        if (along_x && x < cells.x) add_puff(place + Vec2(step.x / 2, 0), 0, chance.Range(2.8F, 3.5F));
        if (along_z && z < cells.y) add_puff(place + Vec2(0, step.y / 2), 0, chance.Range(2.8F, 3.5F));
      }
      // The last grid line in each direction closes the rim but begins no cell, so it has no
      // middle to fill.
      if (x == cells.x || z == cells.y) continue;
      const Vec2 stray{chance.Range(-1.0F, 1.0F), chance.Range(-1.0F, 1.0F)};
      // The base is at 1.9 and a puff is 0.9 high before scaling, so the tops end between 1.9 + 4
      // * 0.6 * 0.9 = 4.06 and 1.9 + 6 * 0.8 * 0.9 = 6.22, above the deck at 3.4.
      add_puff(place + step / 2.0F + stray, kDeckHeight - 1.5F, chance.Range(4.0F, 6.0F));
    }
  }
  return Mesh(std::move(faces));
}

/// Makes the cloud, which a gate that is open from the start never needs.
class Cloud : public engine::Component {
 public:
  engine::Rect area;
  Color shade;
  Color light;

 private:
  engine::HookOrder Order() const override {
    constexpr int kAfterTheGate = 100;
    return {.start = kAfterTheGate};
  }

  void WhenStarted() override { Owner().Require<engine::MeshView>().mesh = CloudBank(area, shade, light); }
};

}  // namespace

game::FogOfWar& AddFog(Object& parent, Object& level, engine::Rect area, Color shade, Color light) {
  Object& fog = parent.AddChild("fog");
  fog.Add<engine::MeshView>().casts_shadow = false;
  auto& cloud = fog.Add<Cloud>();
  cloud.area = area;
  cloud.shade = shade;
  cloud.light = light;
  auto& fog_of_war = fog.Add<game::FogOfWar>();
  fog_of_war.level = level;
  fog_of_war.area = area;
  return fog_of_war;
}

}  // namespace content
