#pragma once

#include <array>

#include "content/art/model.h"
#include "content/art/palette.h"
#include "engine/animation/clip.h"

/// The jointed figure that all people and enemies are dressed from: 3.5 tall, standing on its origin, facing +z.
///
///     figure -+- torso -+- head
///             |         +- left_arm
///             |         +- right_arm --- hand
///             +- left_leg
///             +- right_leg
///
/// Each limb turns at its joint. A negative turn about x swings a hanging limb forward.
namespace content {

enum class Expression { kFriendly, kGrim, kUndead };

struct Outfit {
  Color skin = palette::kSkin;
  Color shirt = palette::kRed;
  Color trousers = palette::kDenim;
  Color boots = palette::kWoodDark;
  Color hair = palette::kWoodDark;  // Clear for none.
  Expression expression = Expression::kFriendly;
  float girth = 1;

  /// Sharp edges and fewer faces, for those who come in crowds.
  bool plain = false;
};

/// Each limb about its joint. The head fills x and z within 0.62, from y 0 to 1.2; the torso x within 0.6 and z
/// within 0.38, both times the girth, from y 0 to 1.2; an arm hangs to y -1.15 and a leg to -1.1.
struct FigureModel {
  Model head;
  Model torso;
  Model left_arm;
  Model right_arm;
  Model leg;
  float girth = 1;

  /// In one piece at rest, for icons and bystanders.
  Model Standing() const;
};

/// The bare figure in its clothes. Add hats, beards and armour to the limbs, then make a `FigureLook` of it.
FigureModel Dress(const Outfit& outfit);

/// The meshes of a figure, to make once and keep.
struct FigureLook {
  explicit FigureLook(const FigureModel& model);

  Mesh head;
  Mesh torso;
  Mesh left_arm;
  Mesh right_arm;
  Mesh leg;
  float girth;
};

struct Figure {
  Object& root;
  Object& torso;
  Object& head;
  Object& left_arm;
  Object& right_arm;
  Object& left_leg;
  Object& right_leg;

  /// The six that show a mesh, the torso first.
  std::array<Object*, 6> Limbs() const { return {&torso, &head, &left_arm, &right_arm, &left_leg, &right_leg}; }

  /// Adds the grip of the right hand. With that arm held out in front, its z points ahead and its y up.
  Object& AddHand() const;
};

Figure AddFigure(Object& parent, const FigureLook& look, float scale = 1);

/// Hats, to add to a head.
namespace hats {
Model Straw();
Model Cap(Color color);
Model Helmet(Color color);
Model Beanie(Color color);
}  // namespace hats

/// Clips for the figure's limbs, to which a caller may add tracks and events.
namespace moves {
engine::Clip Idle();

/// The feet land at 0 and at 0.5.
engine::Clip Run(float seconds = 0.55F);
engine::Clip Shamble(float seconds = 0.8F);

/// Blows that land at `kBlowLands`: over the head with the right arm, and level with both.
inline constexpr float kBlowLands = 0.55F;
engine::Clip Strike(float seconds);
engine::Clip Chop(float seconds);

engine::Clip Wave();
engine::Clip Sit();

/// Topples onto its back and stays there.
engine::Clip Fall();
}  // namespace moves

}  // namespace content
