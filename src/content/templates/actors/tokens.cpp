/*
 * Makes the templates for things that drop, fly or pay. Loot goes through MakeLoot, which adds a
 * twirling model, a collider, an upright body and a Scatter; tumbling tokens go through
 * MakeTumbler and get a collider only if they are to land. In both, the mesh sits on a child named
 * "model", so that scale and clips leave the token's own object to physics. Meshes of fixed items
 * are cached by MeshOf, while those chosen by number are built with their template.
 */
#include "content/templates/actors/tokens.h"

#include "base/pickups/scatter.h"
#include "content/art/effects.h"
#include "content/art/items.h"
#include "content/art/palette.h"
#include "content/templates/actors/guns.h"
#include "core/level/layers.h"
#include "engine/animation/clip_player.h"
#include "engine/physics/body.h"
#include "engine/physics/collider.h"
#include "engine/scene/clock.h"
#include "engine/ui/canvas.h"
#include "engine/ui/text.h"

namespace content::tokens {
namespace {

using engine::Clip;
using engine::Template;
using namespace palette;

constexpr float kTokenSize = 1.25F;
constexpr float kLootRadius = 0.8F;
constexpr float kPrizeSize = 2.4F;

// The maker is a template argument, so each one gets its own static mesh, built on the first call
// and shared from then on.
template <Model (*kMake)()>
const Mesh& MeshOf() {
  static const Mesh mesh = kMake().Build();
  return mesh;
}

// Scales the child only. Scaling the token would also affect whatever else is attached to it.
Object& AddModel(Object& token, const Mesh& mesh, float size = kTokenSize) {
  Object& model = Show(token, "model", mesh);
  model.SetLocalScale(size);
  return model;
}

/// Loot stays upright and twirls, which reads better from above than tumbling.
template <class T>
T& MakeLoot(Object& object, const Mesh& mesh, float size = kTokenSize) {
  // Moves the "model" child and not the token, so the twirl and the 0.3 bob do not fight the body
  // that moves the whole. One clip serves every token of the same type T.
  static const engine::SharedClip twirl =
      Clip::Loop(1.4F).Spin("model", {0, 360, 0}).Move("model", {{0, {}}, {0.5F, {0, 0.3F, 0}}});
  object.SetLayer(game::layers::kToken);
  AddModel(object, mesh, size);
  object.Add<engine::ClipPlayer>(twirl);
  T& loot = object.Add<T>();
  // The radius keeps step with the model: 0.8 at the usual size of 1.25, 0.96 at 1.5 and about
  // 1.54 at 2.4.
  loot.colliderNoTriger = object.Add<engine::SphereCollider>(kLootRadius * size / kTokenSize);
  // No free rotation, so a bounce cannot tip the token over; the turning comes from the clip
  // alone.
  loot.rb = object.Add<engine::Body>(engine::BodyTraits{.bounce = 0.35F, .free_rotation = engine::kZero});
  object.Add<game::Scatter>(kLootRadius);
  return loot;
}

template <class T>
Template<T> GemTemplate(const Mesh& mesh, Color glow) {
  // The mesh is captured by value, so the template does not depend on the reference it was given.
  return {"Gem", [mesh, glow](Object& object) {
            // The pickup keeps the glitter's object as its light, and so can reach the glow apart
            // from the model.
            MakeLoot<T>(object, mesh, 1.5F).light = effects::Add(object, effects::Glitter(glow, 0.8F)).Owner();
          }};
}

/// Only a token with a collider lands; the others drop out of sight.
engine::Body& MakeTumbler(Object& object, const Mesh& mesh, float size = kTokenSize) {
  object.SetLayer(game::layers::kToken);
  AddModel(object, mesh, size);
  return object.Add<engine::Body>();
}

Template<game::Coin> PaymentOf(const Mesh& mesh) {
  return {"Payment", [mesh](Object& object) {
            // No collider is added here, so a payment falls past the ground instead of landing on
            // it.
            MakeTumbler(object, mesh);
            object.Add<game::Coin>();
          }};
}

}  // namespace

Template<game::Money> Money() {
  return {"Money", [](Object& object) { MakeLoot<game::Money>(object, MeshOf<items::Coin>()); }};
}

Template<game::Lighter> Lighter() {
  return {"Lighter", [](Object& object) { MakeLoot<game::Lighter>(object, MeshOf<items::Dynamite>(), 1.5F); }};
}

Template<game::PickUpBoard> PickUpBoard() {
  return {"PickUpBoard", [](Object& object) { MakeLoot<game::PickUpBoard>(object, MeshOf<items::Board>(), 1.5F); }};
}

Template<game::Diamond> Diamond() { return GemTemplate<game::Diamond>(MeshOf<items::Diamond>(), kIce); }

Template<game::PurchaseDiamond> PurchaseDiamond() {
  return GemTemplate<game::PurchaseDiamond>(MeshOf<items::PurchaseDiamond>(), kPink);
}

Template<game::TrainPart> TrainPart(int index) {
  // Built once as the template is made, not for each token. MeshOf cannot serve here, since its
  // maker takes no argument and is fixed at compile time.
  return {"TrainPart", [index, mesh = items::MachinePart(index).Build()](Object& object) {
            // The index picks both the model and the part's type, so the order of the machine
            // parts must match that of TrainPartType.
            MakeLoot<game::TrainPart>(object, mesh, kPrizeSize).Type = static_cast<game::TrainPartType>(index);
            effects::Add(object, effects::Glitter(kGold, 1.6F));
          }};
}

Template<game::PickUpWeapon> PickUpWeapon(int weapon) {
  return {"PickUpWeapon", [weapon, mesh = GunModel(weapon).Build()](Object& object) {
            // The weapon's number also chooses its model, so what lies on the ground is what is
            // picked up.
            MakeLoot<game::PickUpWeapon>(object, mesh).type = weapon;
            effects::Add(object, effects::Glitter(kGold, 1.4F));
          }};
}

Template<game::Coin> Payment(game::ResoursesType type) {
  // Each kind of resource pays with the mesh that stands for it elsewhere; Lighter shows dynamite,
  // as its loot does.
  switch (type) {
    case game::ResoursesType::Money:
      return PaymentOf(MeshOf<items::Coin>());
    case game::ResoursesType::Log:
      return PaymentOf(MeshOf<items::Log>());
    case game::ResoursesType::Board:
      return PaymentOf(MeshOf<items::Board>());
    case game::ResoursesType::Lighter:
      return PaymentOf(MeshOf<items::Dynamite>());
    case game::ResoursesType::Gear:
      return PaymentOf(MeshOf<items::Gear>());
    default:
      return {};
  }
}

Template<game::FlyBoard> FlyBoard() {
  return {"FlyBoard", [](Object& object) {
            // Gets no body and no token layer, so physics does not carry it as it does the log.
            AddModel(object, MeshOf<items::Board>(), 2);
            object.Add<game::FlyBoard>();
          }};
}

Template<game::FlyLog> FlyLog() {
  return {"FlyLog", [](Object& object) {
            engine::Body& body = MakeTumbler(object, MeshOf<items::Log>(), 1.7F);
            body.traits.mass = 2.2F;
            // The collider makes the log one of the tokens that land. Its radius is fixed and does
            // not follow the model's size of 1.7.
            object.Add<engine::SphereCollider>(0.5F);
            object.Add<game::FlyLog>().rb = body;
          }};
}

Template<game::Gear> Gear() {
  return {"Gear", [](Object& object) {
            engine::Body& body = MakeTumbler(object, MeshOf<items::Gear>());
            body.traits.mass = 1.6F;
            // A starting spin about two axes, so that the gear tumbles from its first frame.
            body.SetAngularVelocity({5, 3, 0});
            object.Add<engine::SphereCollider>(0.5F);
            // `rb` is set at once, because the component has no body of its own to work with until
            // it is given one.
            object.Add<game::Gear>().rb = body;
          }};
}

Template<game::Plus> Plus() {
  return {"Plus", [](Object& object) {
            // The canvas comes first, since the text rectangle is created below this object and
            // drawn through it.
            object.Add<engine::WorldCanvas>();
            auto& text = engine::UiRect::Create(object, "text", engine::Placement::Centered({}, {260, 90}))
                             .Owner()
                             .Add<engine::Text>();
            text.size = 76;
            text.outline = kInk;
            auto& plus = object.Add<game::Plus>();
            // The component changes the label through this reference, so the text has to exist
            // before it.
            plus.text = text;
            plus.offset = 30;
            plus.speed = 12;
          }};
}

}  // namespace content::tokens
